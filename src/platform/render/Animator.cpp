#include "platform/render/Animator.h"

namespace platform {
namespace {

template <class V>
V ValueOr(const std::map<std::string, V, std::less<>>& values, std::string_view name, V fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) { fields.Field("Controller", &Animator::controller_); }

void Animator::SetInteger(std::string_view name, int value) { integers_.insert_or_assign(std::string(name), value); }

int Animator::GetInteger(std::string_view name) const { return ValueOr(integers_, name, 0); }

void Animator::SetBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const { return ValueOr(bools_, name, false); }

void Animator::SetTrigger(std::string_view name) { triggers_.emplace(name); }

void Animator::ResetTrigger(std::string_view name) {
  if (const auto found = triggers_.find(name); found != triggers_.end()) triggers_.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const { return triggers_.contains(name); }

}  // namespace platform

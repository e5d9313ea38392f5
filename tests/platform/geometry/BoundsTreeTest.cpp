#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <vector>

#include "platform/geometry/BoundsTree.h"
#include "platform/geometry/Frustum.h"

using platform::Bounds;
using platform::BoundsTree;
using platform::Frustum;

namespace {

// What the classification must agree with, corner by corner: a box is wholly inside when its eight corners are in
// front of every plane, and outside when its eight corners are behind one plane (a box outside the view near a corner
// of it may be behind none).
struct Reference {
  std::array<glm::vec4, 6> planes;

  explicit Reference(const glm::mat4& viewProjection) {
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) planes[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
  }

  int CornersInFrontOf(const glm::vec4& plane, const Bounds& box) const {
    int count = 0;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
      count += glm::dot(glm::vec3(plane), point) + plane.w >= 0;
    }
    return count;
  }
  bool WhollyInside(const Bounds& box) const {
    return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& p) { return CornersInFrontOf(p, box) == 8; });
  }
  bool BehindAPlane(const Bounds& box) const {
    return std::any_of(planes.begin(), planes.end(), [&](const glm::vec4& p) { return CornersInFrontOf(p, box) == 0; });
  }
};

struct View {
  const char* name;
  glm::vec3 eye;
  glm::vec3 target;
  float farPlane;
};

const View kViews[] = {
    {"AlongTheLane", {0, 8, -10}, {0, 0, 30}, 120},
    {"FromAbove", {5, 60, 50}, {5, 0, 52}, 200},
    {"ShortSight", {-10, 3, 0}, {40, 0, 10}, 30},
};

std::vector<Bounds> ScatteredBoxes(std::mt19937& random, int count) {
  std::uniform_real_distribution<float> along(-100, 200), across(-40, 40), size(0.2f, 12);
  std::vector<Bounds> boxes;
  for (int i = 0; i < count; ++i) {
    const glm::vec3 center{across(random), across(random) / 4, along(random)};
    boxes.push_back(Bounds::FromCenterSize(center, {size(random), size(random) / 3, size(random)}));
  }
  return boxes;
}

class BoundsTreeQueryTest : public testing::TestWithParam<View> {};

const Bounds& TheBox(const void* box) { return *static_cast<const Bounds*>(box); }

// The tree finds exactly the boxes the frustum does not find outside, once each, before and after some of them move
// (a leaf kept larger than its box, and ahead of its moves, still answers by its box).
TEST_P(BoundsTreeQueryTest, ClassifiesAsTheCornersSayAndTheTreeFindsExactlyTheBoxesInView) {
  const View& view = GetParam();
  const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, view.farPlane) *
                                   glm::lookAt(view.eye, view.target, glm::vec3(0, 1, 0));
  const Frustum frustum = Frustum::FromViewProjection(viewProjection);
  const Reference reference(viewProjection);
  std::mt19937 random(7);
  std::vector<Bounds> boxes = ScatteredBoxes(random, 3000);

  BoundsTree tree;
  std::vector<BoundsTree::Leaf> leaves;
  for (Bounds& box : boxes) leaves.push_back(tree.Insert(box, &box));
  tree.Rebalance();
  const auto expectFoundExactlyInView = [&] {
    std::vector<void*> found;
    tree.Query(frustum, &TheBox, found);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end()) << "a box is found twice";
    std::vector<void*> inView;
    int inside = 0, partly = 0;
    for (Bounds& box : boxes) {
      const Frustum::Overlap overlap = frustum.Classify(box);
      EXPECT_EQ(overlap == Frustum::Overlap::kInside, reference.WhollyInside(box));
      EXPECT_EQ(overlap == Frustum::Overlap::kOutside, reference.BehindAPlane(box));
      inside += overlap == Frustum::Overlap::kInside;
      partly += overlap == Frustum::Overlap::kPartly;
      if (overlap != Frustum::Overlap::kOutside) inView.push_back(&box);
    }
    std::sort(inView.begin(), inView.end());
    EXPECT_EQ(found, inView);
    // The scatter is meant to put boxes on every side of the view's edges.
    EXPECT_GT(inside, 0);
    EXPECT_GT(partly, 0);
  };
  expectFoundExactlyInView();

  // A third of them move, each by a small step several times over, as things that keep moving do.
  std::uniform_real_distribution<float> step(-0.8f, 0.8f);
  for (std::size_t i = 0; i < boxes.size(); i += 3) {
    const glm::vec3 motion{step(random), step(random), step(random) * 4};
    for (int move = 0; move < 6; ++move) {
      boxes[i].min += motion;
      boxes[i].max += motion;
      tree.Update(leaves[i], boxes[i], motion);
    }
  }
  tree.Rebalance();
  expectFoundExactlyInView();
}

INSTANTIATE_TEST_SUITE_P(Views, BoundsTreeQueryTest, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A lane's platforms, one after another along z, as the game lays them.
Bounds PlatformAt(int index) {
  return Bounds::FromCenterSize({static_cast<float>(index % 3) * 5 - 5, 0, static_cast<float>(index) * 5}, {4, 1, 4});
}

std::vector<void*> FoundIn(BoundsTree& tree, const Bounds& box) {
  std::vector<void*> objects;
  tree.Query(box, objects);
  std::sort(objects.begin(), objects.end());
  return objects;
}

// Inserting a row of boxes one by one grows a branch as long as the row, and each insert walks it: laid at once, the
// tree is built about as deep as the log of its leaves; laid a few a pass, it stays within a few times that.
TEST(BoundsTreeShapeTest, ARowLaidAtOnceOrAFewAPassStaysShallow) {
  struct Case {
    const char* what;
    int leaves;
    int perPass;
    int depthPerLog2;
  };
  const Case cases[] = {{"20,000 in one pass", 20'000, 20'000, 3},
                        {"5,000, fifty a pass", 5'000, 50, 8},
                        {"5,000, ten a pass", 5'000, 10, 8},
                        {"5,000, one a pass", 5'000, 1, 8}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<int> objects(each.leaves);
    BoundsTree tree;
    for (int i = 0; i < each.leaves; ++i) {
      tree.Insert(PlatformAt(i), &objects[i]);
      if ((i + 1) % each.perPass == 0) tree.Rebalance();
    }
    const int log2 = static_cast<int>(std::ceil(std::log2(each.leaves)));
    EXPECT_LE(tree.Depth(), each.depthPerLog2 * log2);
    EXPECT_EQ(FoundIn(tree, PlatformAt(each.leaves / 2)), std::vector<void*>{&objects[each.leaves / 2]});
  }
}

// Leaves that are still waiting to be taken into the tree are found, moved and removed as those in it are.
TEST(BoundsTreeShapeTest, LeavesWaitingAndLeavesInTheTreeAnswerAlike) {
  std::vector<int> objects(400);
  std::vector<BoundsTree::Leaf> leaves(objects.size());
  BoundsTree tree;
  for (int i = 0; i < 200; ++i) leaves[i] = tree.Insert(PlatformAt(i), &objects[i]);
  tree.Rebalance();
  for (int i = 200; i < 400; ++i) leaves[i] = tree.Insert(PlatformAt(i), &objects[i]);
  // One of each kind moved far off, one of each removed, before and after the waiting ones are taken in.
  const Bounds farOff = Bounds::FromCenterSize({500, 0, 0}, {4, 1, 4});
  tree.Update(leaves[10], farOff, {500, 0, 0});
  tree.Update(leaves[300], farOff, {500, 0, 0});
  tree.Remove(leaves[11]);
  tree.Remove(leaves[301]);
  EXPECT_EQ(FoundIn(tree, farOff), (std::vector<void*>{&objects[10], &objects[300]}));
  tree.Remove(leaves[12]);
  tree.Remove(leaves[302]);
  tree.Insert(PlatformAt(11), &objects[11]);
  const Bounds all = Bounds::FromCenterSize({0, 0, 1000}, {100, 10, 2100});
  std::vector<void*> expected;
  for (int i = 0; i < 400; ++i) {
    if (i != 10 && i != 300 && i != 12 && i != 301 && i != 302) expected.push_back(&objects[i]);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FoundIn(tree, all), expected);
}

}  // namespace

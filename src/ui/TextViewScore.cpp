/*
 * Writes the score line through the text component looked up once at creation; without one, both
 * updates do nothing.
 */
#include "ui/TextViewScore.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "ui/ScoreText.h"

void TextViewScore::OnCreate() { text = GetNode().GetComponent<platform::Text>(); }

void TextViewScore::UpdateScore(int score) {
  if (text) text->SetText(score_text::Score(score));
}

void TextViewScore::UpdateProgress(int value) {
  if (text) text->SetText(score_text::Progress(value));
}

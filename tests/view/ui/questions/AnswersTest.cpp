/*
 * The static answer store of a questionnaire is filled through setSelected and read back as one
 * joined answer, as a page to resume at and as flags for each page. The store lives on between
 * tests, so each one begins by loading or resetting it under its own key and ends with saveHash,
 * which writes the answers out and empties the maps. A last test checks small text and kind rules
 * of the panels.
 */
#include <gtest/gtest.h>

#include "support/SampleWorldTest.h"
#include "view/ui/questions/Answers.h"
#include "view/ui/questions/QuestionPanel.h"
#include "view/ui/questions/TiankongPanel.h"

namespace {

using AnswerStore = SampleWorldTest;

TEST_F(AnswerStore, JoinsTicksInTheirOrderAndPagesInTheirsAndCountsEmptyRecordsOnlyForTheResumePage) {
  Answers::saveHash("test-fresh");  // Starts from empty maps.
  EXPECT_EQ(Answers::getCurrRecord(), 0);
  EXPECT_EQ(Answers::getFinalAnswer(), "");

  Answers::setSelected(1, 3, true);
  Answers::setSelected(1, 0, true);
  Answers::setSelected(0, 2, true);
  Answers::setSelected(2, Answers::kText, "hello, world");
  // Pages are joined by "|" in page order, though page 1 was answered before page 0; ticks are
  // joined by "," in the order they were made, so 3 stands before 0.
  EXPECT_EQ(Answers::getFinalAnswer(), "2|3,0|hello, world");
  EXPECT_EQ(Answers::getCurrRecord(), 2);

  Answers::setSelected(3, 1, false);  // A first record that unticks: an empty answer, yet a record.
  Answers::setSelected(4, Answers::kText, "");
  EXPECT_FALSE(Answers::getAnswered(3));
  EXPECT_FALSE(Answers::getAnswered(4));
  EXPECT_EQ(Answers::getCurrRecord(), 4);

  Answers::setSelected(1, 3, false);
  Answers::setSelected(1, 0, false);
  EXPECT_FALSE(Answers::getAnswered(1));
  EXPECT_FALSE(Answers::getSelected(1, 0).toBool());
  EXPECT_TRUE(Answers::getSelected(0, 2).toBool());
  // An option that was unticked reads as false, while a page never touched reads as undefined.
  EXPECT_TRUE(Answers::getSelected(5, 0).isUndefined());
  Answers::saveHash("test-fresh");
}

TEST_F(AnswerStore, KeepsAnswersInAFileOfTheirServerPlayerAndVersion) {
  // Server "12", player 34567 and version "3" run together without separators.
  EXPECT_EQ(Answers::fileName("12", 34567, "3"), "answer_ntwd12345673.ntwd");
  Answers::parseData("kept");
  Answers::setSelected(0, 1, true);
  Answers::setSelected(1, Answers::kText, "typed");
  Answers::saveHash("kept");
  // Saving leaves nothing in memory, so the answers found after the next parseData come from what
  // was stored.
  EXPECT_EQ(Answers::count(), 0);

  Answers::parseData("kept");
  EXPECT_EQ(Answers::getFinalAnswer(), "1|typed");
  EXPECT_EQ(Answers::getSelected(1, Answers::kText).toString(), "typed");
  Answers::saveHash("kept");
  Answers::parseData("another");
  EXPECT_EQ(Answers::count(), 0);
  Answers::saveHash("another");
}

TEST(Questionnaire, KindsAndTexts) {
  for (const int kind : {0, -1}) EXPECT_TRUE(QuestionPanel::isSingle(kind)) << kind;
  for (const int kind : {1, 3, 7}) EXPECT_FALSE(QuestionPanel::isSingle(kind)) << kind;
  // The index counts from zero, so page 0 of 3 shows as 1.
  EXPECT_EQ(QuestionPanel::progressHtml(0, 3), "<font color='#E60000'>1</font>/3");
  // The bar separates pages in the joined answer, so typed text loses it.
  EXPECT_EQ(TiankongPanel::cleaned("a|b||c"), "abc");
}

}  // namespace

/*
 * Checks how an answer's severity is read by item code or by item number, and how one is stored.
 * Any code or number outside items 1 to 19 reads as -1. Storing for what GeefHonosVraag gives for
 * HV20 raises an Exception and leaves every answer unchanged.
 */
#include "engine/answers.h"

#include <gtest/gtest.h>

#include "engine/table_lookups.h"
#include "platform/exception.h"

namespace {

TEST(Answers, AnswerByCodeReadsTheItemNumber) {
  PerItem answers;
  answers.Fill(-1);
  answers[7] = 2;
  answers[19] = 4;
  EXPECT_EQ(GeefAntwoordErnst(answers, "HV07"), 2);
  EXPECT_EQ(GeefAntwoordErnst(answers, "ZT07"), 2) << "the prefix plays no part";
  EXPECT_EQ(GeefAntwoordErnst(answers, "HV19"), 4);
  EXPECT_EQ(GeefAntwoordErnst(answers, "HV01"), -1);
  // HV00 and HV20 lie outside 1..19, and the other codes end in no two-digit number.
  for (const char* code : {"HV00", "HV20", "HV1", "", "HVxx"}) {
    EXPECT_EQ(GeefAntwoordErnst(answers, code), -1) << code;
  }
  EXPECT_EQ(GeefAntwoordErnst(answers, 7), 2);
  EXPECT_EQ(GeefAntwoordErnst(answers, 0), -1);
  EXPECT_EQ(GeefAntwoordErnst(answers, 20), -1);
}

TEST(Answers, AnItemThatNamesNoItemRaisesAndStoresNothing) {
  PerItem answers;
  answers.Fill(-1);
  const PerItem before = answers;
  try {
    StoreAnswer(answers, GeefHonosVraag("HV20"), 2);
    FAIL() << "expected an Exception";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Fout bij opslaan antwoord vraag  (0)");
  }
  EXPECT_EQ(answers, before);

  StoreAnswer(answers, GeefHonosVraag("HV09"), 3);
  EXPECT_EQ(answers[9], 3);
}

}  // namespace

/*
 * Checks ExcludedType on red rules built by Rule. It returns the number of the excluded type when
 * every condition of the rule holds on the answers and 0 otherwise, and it throws Exception with a
 * fixed message when an item or type code is out of range, whatever the answers are.
 */
#include "engine/red_rule.h"

#include <gtest/gtest.h>

#include "platform/exception.h"

namespace {

using Answers = BoundedArray<int, 1, 19>;

TRode_regel Rule(const char* item_1, int ernst_1, const char* item_2, int ernst_2, const char* type) {
  return {"20210101", "", item_1, ernst_1, item_2, ernst_2, type, "RR999", 1};
}

// -1 marks an item without answer.
Answers Unanswered() {
  Answers answers;
  answers.Fill(-1);
  return answers;
}

TEST(ExcludedType, AOneConditionRuleFiresOnItsSeverityOnly) {
  Answers answers = Unanswered();
  TRode_regel rule = Rule("HV06", 2, "", -1, "ZT11");
  EXPECT_EQ(ExcludedType(rule, answers), 0) << "an item without an answer matches no severity";
  answers[6] = 1;
  EXPECT_EQ(ExcludedType(rule, answers), 0);
  answers[6] = 2;
  // Type ZT11 comes back as the number 11.
  EXPECT_EQ(ExcludedType(rule, answers), 11);
  // Ernst_2 = -1 alone marks a one-condition rule; the second code is not read.
  EXPECT_EQ(ExcludedType(Rule("HV06", 2, "HV99", -1, "ZT11"), answers), 11);
}

TEST(ExcludedType, ATwoConditionRuleNeedsBothSeverities) {
  Answers answers = Unanswered();
  TRode_regel rule = Rule("HV07", 1, "HV08", 0, "ZT05");
  answers[7] = 1;
  EXPECT_EQ(ExcludedType(rule, answers), 0);
  answers[8] = 1;
  // Both conditions must hold: HV08 = 1 does not match the 0 that the rule asks for.
  EXPECT_EQ(ExcludedType(rule, answers), 0);
  answers[8] = 0;
  EXPECT_EQ(ExcludedType(rule, answers), 5);
}

TEST(ExcludedType, AMalformedRuleRaisesWhateverTheAnswers) {
  const std::string item = "Error in rode regel, Rode_regel.Honosvraag_code_1: ";
  const std::string type = "Error in rode regel, Rode_regel.Zorgvraagtype_ggz_code: ";
  struct Case {
    TRode_regel rule;
    std::string message;
  };
  // HV00, HV20, short or empty item codes fail, as do ZT00, ZT22, non-numeric and empty types; for
  // a two-condition rule the message names both item codes, even when only one is wrong.
  const Case cases[] = {
      {Rule("HV00", 1, "", -1, "ZT01"), item + "HV00"},
      {Rule("HV1", 1, "", -1, "ZT01"), item + "HV1"},
      {Rule("", 1, "", -1, "ZT01"), item},
      {Rule("HV20", 1, "", -1, "ZT01"), item + "HV20"},
      {Rule("HV07", 0, "HV00", 0, "ZT01"), item + "HV07; Rode_regel.Honosvraag_code_2: HV00"},
      {Rule("HVxx", 0, "HV08", 0, "ZT01"), item + "HVxx; Rode_regel.Honosvraag_code_2: HV08"},
      {Rule("HV07", 0, "HV20", 0, "ZT01"), item + "HV07; Rode_regel.Honosvraag_code_2: HV20"},
      {Rule("HV06", 1, "", -1, "ZT22"), type + "ZT22"},
      {Rule("HV06", 1, "", -1, "ZT00"), type + "ZT00"},
      {Rule("HV06", 1, "", -1, "ZTxx"), type + "ZTxx"},
      {Rule("HV07", 0, "HV08", 0, ""), type},
  };
  for (const Case& c : cases) {
    try {
      ExcludedType(c.rule, Unanswered());
      // Reached only if no exception was thrown.
      ADD_FAILURE() << "no Exception for " << c.message;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

TEST(ExcludedType, EveryBuiltInRuleIsWellFormed) {
  for (const TRode_regel& rule : Rode_regelsItems) {
    EXPECT_NO_THROW(ExcludedType(rule, Unanswered())) << rule.Rode_regel_id;
  }
}

}  // namespace

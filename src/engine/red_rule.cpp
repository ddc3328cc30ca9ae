/*
 * Decides whether one red rule fires on the answers, and which type it then excludes. An Ernst_2
 * of -1 selects the one-item test; any other value needs both items' severities to match.
 */
#include "engine/red_rule.h"

#include "platform/exception.h"
#include "tables/codes.h"

namespace {

const char kItemError[] = "Error in rode regel, Rode_regel.Honosvraag_code_1: ";
const char kTypeError[] = "Error in rode regel, Rode_regel.Zorgvraagtype_ggz_code: ";

bool IsItemNumber(int number) { return number >= 1 && number <= 19; }

}  // namespace

int ExcludedType(const TRode_regel& rule, const PerItem& answers) {
  bool fires = false;
  if (rule.Ernst_2 == -1) {
    // The -1 default lies outside 1..19, so a code that yields no number is rejected by the check
    // below.
    int hv = ReadCodeNumber(rule.Honosvraag_code_1, -1);
    if (!IsItemNumber(hv)) throw Exception(kItemError + rule.Honosvraag_code_1);
    fires = answers[hv] == rule.Ernst_1;
  } else {
    int hv = ReadCodeNumber(rule.Honosvraag_code_1, -1);
    int hv2 = ReadCodeNumber(rule.Honosvraag_code_2, -1);
    if (!IsItemNumber(hv) || !IsItemNumber(hv2)) {
      throw Exception(kItemError + rule.Honosvraag_code_1 +
                      "; Rode_regel.Honosvraag_code_2: " + rule.Honosvraag_code_2);
    }
    fires = answers[hv] == rule.Ernst_1 && answers[hv2] == rule.Ernst_2;
  }
  int type = ReadCodeNumber(rule.Zorgvraagtype_ggz_code, -1);
  // The type code is checked even when the rule does not fire, so a bad type code cannot hide
  // behind a 0 result.
  if (type < 1 || type > 21) throw Exception(kTypeError + rule.Zorgvraagtype_ggz_code);
  return fires ? type : 0;
}

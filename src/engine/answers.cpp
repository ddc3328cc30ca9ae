/*
 * Reads and stores per-item severities in a PerItem array, turning item codes into item numbers
 * first.
 */
#include "engine/answers.h"

#include "platform/exception.h"
#include "tables/codes.h"

int GeefAntwoordErnst(const PerItem& AntwoordErnsten, int HonosVraagnr) {
  // Checked before indexing, which would otherwise throw std::out_of_range for a number outside
  // 1..19.
  if (HonosVraagnr < 1 || HonosVraagnr > 19) return -1;
  return AntwoordErnsten[HonosVraagnr];
}

int GeefAntwoordErnst(const PerItem& AntwoordErnsten, const std::string& HonosVraag_code) {
  return GeefAntwoordErnst(AntwoordErnsten, ReadCodeNumber(HonosVraag_code, -1));
}

void StoreAnswer(PerItem& AntwoordErnsten, const THonosVraag& vraag, int ernst) {
  const int HonosVraagnummer = ReadCodeNumber(vraag.Honosvraag_code, 0);
  // Throwing here names the code and the number read, which the array's out_of_range would not.
  if (HonosVraagnummer < 1 || HonosVraagnummer > 19) {
    throw Exception("Fout bij opslaan antwoord vraag " + vraag.Honosvraag_code + " (" +
                    std::to_string(HonosVraagnummer) + ")");
  }
  AntwoordErnsten[HonosVraagnummer] = ernst;
}

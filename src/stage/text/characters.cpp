/*
 * Turns text into one Character per code point: repairs the UTF-8, lets Pango work out the break
 * rules for the language, then withdraws the line breaks that Pango allows inside Korean words.
 */
#include "stage/text/characters.h"

#include <pango/pango.h>

#include <cstring>
#include <memory>

namespace stage {
namespace {

bool IsHangul(char32_t code) { return g_unichar_get_script(code) == G_UNICODE_SCRIPT_HANGUL; }

// Between two Hangul syllables, or between Hangul and a Latin letter, a line may not break; after
// a space it may.
bool SplitsKoreanWord(const Character& before, const Character& after) {
  return !before.isSpace && (IsHangul(before.code) || IsHangul(after.code));
}

}  // namespace

std::vector<Character> Analyse(std::string_view text, const std::string& language) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(
      g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
  // Pango fills one entry for each position around the characters, both ends included: three code
  // points need four.
  std::vector<PangoLogAttr> rules(g_utf8_strlen(valid.get(), -1) + 1);
  pango_get_log_attrs(valid.get(), static_cast<int>(std::strlen(valid.get())), 0,
                      pango_language_from_string(language.c_str()), rules.data(),
                      static_cast<int>(rules.size()));

  std::vector<Character> characters;
  for (const char* at = valid.get(); *at; at = g_utf8_next_char(at)) {
    const PangoLogAttr& rule = rules[characters.size()];
    Character next{.code = g_utf8_get_char(at),
                   .mayStartLine = rule.is_line_break != 0,
                   .startsLetter = rule.is_cursor_position != 0,
                   .isSpace = rule.is_white != 0};
    if (!characters.empty() && SplitsKoreanWord(characters.back(), next)) next.mayStartLine = false;
    characters.push_back(next);
  }
  return characters;
}

}  // namespace stage

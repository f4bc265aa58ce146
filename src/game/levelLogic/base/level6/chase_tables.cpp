/*
 * Holds the fixed tables of the Sphynx's places and jumps and answers lookups on them. The arming
 * code walks the places in order and, for each, picks out the paths that start there. Neighbouring
 * paths with the same start and dot share one glance, and the first whose need is met is taken, so
 * such rows must stay together.
 */
#include <algorithm>
#include <string_view>

#include "game/levelLogic/base/level6/chase.h"

namespace game {
namespace {

// A place missing here never has its glances or targets armed, even if paths start from it.
constexpr const char* kPlaces[] = {
    "start", "kattenbak",     "vooraan_rechts", "vooraan_rechts1", "tafel", "stoel", "lichtknop",
    "boek",  "vooraan_links", "foto",           "wendrick",        "klok",  "lamp",  "ekster",
};

// The second front-right place and the photo also have a game, but the arrival code adds those two
// by name.
constexpr const char* kPlayPlaces[] = {
    "start", "kattenbak", "vooraan_rechts", "vooraan_links", "tafel", "stoel", "lichtknop", "boek",
};

// Paths 13, 30 and 31 land with the event of another path to the same place; the last one enters
// the way out, which is armed on its own.
constexpr ChasePath kPaths[] = {
    {1, "start", "kattenbak", "kattenbak", Needs::kNothing, "eind_traject1"},
    {11, "start", "vooraan_rechts", "vooraan_rechts", Needs::kKey, "eind_traject11"},
    {29, "start", "vooraan_rechts", "vooraan_rechts1", Needs::kNoKey, "eind_traject29"},
    {25, "start", "lichtknop", "lichtknop", Needs::kNothing, "eind_traject25"},
    {12, "kattenbak", "vooraan_rechts", "vooraan_rechts", Needs::kNothing, "eind_traject12"},
    {13, "kattenbak", "start", "start", Needs::kNothing, "eind_traject14"},
    {2, "vooraan_rechts", "tafel", "tafel", Needs::kKey, "eind_traject2"},
    {10, "vooraan_rechts", "kattenbak", "kattenbak", Needs::kNothing, "eind_traject10"},
    {14, "vooraan_rechts", "start", "start", Needs::kNothing, "eind_traject14"},
    {26, "vooraan_rechts", "vooraan_links", "vooraan_links", Needs::kNothing, "eind_traject26"},
    {30, "vooraan_rechts1", "kattenbak", "kattenbak", Needs::kNothing, "eind_traject10"},
    {31, "vooraan_rechts1", "start", "start", Needs::kNothing, "eind_traject14"},
    {3, "tafel", "stoel", "stoel", Needs::kNothing, "eind_traject3"},
    {15, "tafel", "boek", "boek", Needs::kNothing, "eind_traject15"},
    {16, "tafel", "lichtknop", "lichtknop", Needs::kNothing, "eind_traject16"},
    {17, "tafel", "vooraan_links", "vooraan_links", Needs::kNothing, "eind_traject17"},
    {4, "stoel", "foto", "foto", Needs::kDark, "eind_traject4"},
    {19, "stoel", "lichtknop", "lichtknop", Needs::kNothing, "eind_traject19"},
    {20, "stoel", "boek", "boek", Needs::kNothing, "eind_traject20"},
    {18, "lichtknop", "vooraan_links", "vooraan_links", Needs::kNothing, "eind_traject18"},
    {23, "lichtknop", "start", "start", Needs::kNothing, "eind_traject23"},
    {24, "boek", "start", "start", Needs::kNothing, "eind_traject24"},
    {27, "boek", "vooraan_links", "vooraan_links", Needs::kNothing, "eind_traject27"},
    {28, "boek", "kattenbak", "kattenbak", Needs::kNothing, "eind_traject28"},
    {32, "boek", "lichtknop", "lichtknop", Needs::kNothing, "eind_traject32"},
    {21, "vooraan_links", "tafel", "tafel", Needs::kKey, "eind_traject21"},
    {22, "vooraan_links", "vooraan_rechts", "vooraan_rechts", Needs::kNothing, "eind_traject22"},
    {5, "foto", "wendrick", "wendrick", Needs::kNothing, "eind_traject5"},
    {6, "wendrick", "klok", "klok", Needs::kNothing, "eind_traject6"},
    {7, "klok", "lamp", "lamp", Needs::kNothing, "eind_traject7"},
    {8, "lamp", "ekster", "ekster", Needs::kNothing, "eind_traject8"},
    {9, "ekster", "deurknop", "deurknop", Needs::kNothing, nullptr},
};

}  // namespace

// The span points into static storage, so handlers can keep pointers to its rows for as long as
// they like.
std::span<const ChasePath> ChasePaths() { return kPaths; }
std::span<const char* const> ChasePlaces() { return kPlaces; }

// Keeps a shared landing event from getting a second permanent handler. The path must be a row of
// the table itself, since a copy has another address, and its end must not be null.
bool IsFirstToLandWith(const ChasePath& path) {
  const auto first = std::ranges::find_if(kPaths, [&path](const ChasePath& other) {
    // A row without a landing event counts as empty text, because a string_view cannot be built
    // from null.
    return std::string_view(other.end ? other.end : "") == path.end;
  });
  // For "eind_traject14" the search stops at path 13, so 13 gives true while 14 and 31 give false.
  return first == &path;
}

bool IsPlayPlace(const char* word) {
  // Compares the text, as callers pass strings whose addresses differ from those in the table.
  return std::ranges::any_of(kPlayPlaces,
                             [word](const char* play) { return std::string_view(play) == word; });
}

}  // namespace game

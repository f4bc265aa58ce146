/*
 * Builds the frame tables for the Sphynx: one long timeline that holds its jumps, and a separate
 * clip for each place where it idles or plays. A jump ends by sending a numbered eind_traject
 * event and stopping, an idle clip sends a glance named after the place it is at and the place it
 * looks to, and a playing clip sends its place's name with "actie" behind it. Level6ClipClasses
 * appends the whole list to the level's other clips. These event names are built from place names
 * and path numbers, so a renamed place has to change everywhere at once.
 */
#include "game/levelLogic/base/level6/level6.h"
#include "game/lf.h"

namespace game {
namespace {

// Where each of the Sphynx's idle and playing sections ends: it stops there, and its place clip
// plays on by itself.
constexpr int kSectionEnds[] = {
    1108, 1114, 1122, 1129, 1135, 1141, 1147, 1153, 1159, 1165, 1171, 1177,
    1184, 1191, 1224, 1230, 1236, 1242, 1249, 1256, 1264, 1272, 1280, 1288,
};

// What the Sphynx sees and does on its jumps, by frame.
ClipClass SphynxJumps() {
  // clang-format off
  ClipClass sphynx{"Sphynx_51", {
      {1, Stop()}, {187, Send("Sphynx_miauw")}, {200, PlayFrom("start")},
      {211, Send("kattenbak_stuift")}, {225, Send("eind_traject1")}, {225, Stop()},
      {240, Send("eind_traject2")}, {240, Stop()},
      {264, Send("eind_traject3")}, {264, Stop()},
      {283, Send("eind_traject4")}, {283, Stop()},
      {313, Send("wendrick_wiebelt")}, {323, Send("eind_traject5")}, {323, Stop()},
      {349, Send("eind_traject6")}, {349, Stop()},
      {361, Send("lamp_slingert")}, {419, Send("eind_traject7")},
      {432, Send("ekster_valt")}, {438, Send("eind_traject8")}, {438, Stop()},
      {451, Send("deurknop_naar_beneden")}, {456, Send("deur_open")},
      {488, Send("kattenbak_stuift")}, {526, Send("Sphynx_voltooid")}, {526, Stop()},
      {550, Stop()},
      {558, Send("kattenbak_stuift")}, {567, Send("eind_traject10")}, {567, Stop()},
      {577, Send("balletje_rolt")}, {586, Send("eind_traject11")}, {586, Stop()},
      {594, Send("balletje_rolt")}, {595, Send("halverwege_traject12")},
      {596, Send("eind_traject12")}, {596, Stop()},
      {607, Send("bij_sok")}, {613, Send("eind_traject14")}, {613, Stop()},
      {621, Send("eind_traject14")}, {621, Stop()},
      {638, Send("eind_traject15")}, {638, Stop()},
      {648, Send("lamp_aan_uit")}, {655, Send("eind_traject16")}, {655, Stop()},
      {668, Send("balletje2_rolt")}, {678, Send("eind_traject17")}, {678, Stop()},
      {699, Send("balletje2_rolt")}, {707, Send("eind_traject18")}, {707, Stop()},
      {715, Send("lamp_aan_uit")}, {721, Send("eind_traject19")}, {721, Stop()},
      {731, Send("eind_traject20")}, {731, Stop()},
      {757, Send("eind_traject21")}, {757, Stop()},
      {776, Send("halverwege_traject22")}, {780, Send("balletje_rolt")},
      {790, Send("eind_traject22")}, {790, Stop()},
      {822, Send("eind_traject23")}, {822, Stop()},
      {850, Send("eind_traject24")}, {850, Stop()},
      {883, Send("lamp_aan_uit")}, {884, Send("eind_traject25")}, {884, Stop()},
      {908, Send("balletje2_rolt")}, {918, Send("eind_traject26")}, {918, Stop()},
      {940, Send("balletje2_rolt")}, {948, Send("eind_traject27")}, {948, Stop()},
      {995, Send("eind_traject28")}, {995, Stop()},
      {1012, Send("eind_traject29")}, {1012, Stop()},
      {1020, Send("kattenbak_stuift")}, {1031, Send("eind_traject10")}, {1031, Stop()},
      {1039, Send("eind_traject14")}, {1039, Stop()},
      {1054, Send("lamp_aan_uit")}, {1055, Send("eind_traject32")}, {1055, Stop()},
  }};
  // clang-format on
  for (int end : kSectionEnds) sphynx.rows.emplace_back(end, Stop());
  // The loop has added a bare Stop for each section end, so 1108 becomes {1108, Stop()} with no
  // event. All of these frames lie beyond 1055, the last one written out above, so the rows stay
  // in frame order. In the jumps, some end events are shared: eind_traject14 is sent at 613, 621
  // and 1039, and eind_traject10 at 567 and 1031, so a listener learns the path's number but not
  // which section played. Path 7 sends its end at 419 without a Stop, and the clip runs on through
  // ekster_valt to the end of path 8 at 438.
  return sphynx;
}

}  // namespace

// The Sphynx, and the clips of its places: idling ones glance at other places, playing ones
// report each pounce on the dot.
std::vector<ClipClass> SphynxClipClasses() {
  // clang-format off
  return {
      SphynxJumps(),
      {"Sphynx_start_59", {
          {14, Send("start_kijkt_naar_lichtknop")}, {23, Send("start_kijkt_naar_vooraan_rechts")},
          {37, Send("start_kijkt_naar_kattenbak")}}},
      {"Sphynx_balletje_60", {
          {9, Send("kattenbak_kijkt_naar_vooraan_rechts")}, {42, Send("kattenbak_kijkt_naar_start")},
          {53, Send("kattenbak_kijkt_naar_vooraan_rechts")}}},
      {"Sphynx_vooraan_rechts_58", {
          {11, Send("vooraan_rechts_kijkt_naar_tafel")}, {24, Send("vooraan_rechts_kijkt_naar_start")},
          {30, Send("vooraan_rechts_kijkt_naar_kattenbak")},
          {40, Send("vooraan_rechts_kijkt_naar_vooraan_links")}}},
      {"Sphynx_vooraan_rechts1_68", {
          {24, Send("vooraan_rechts1_kijkt_naar_kattenbak")},
          {30, Send("vooraan_rechts1_kijkt_naar_start")}}},
      {"Sphynx_vooraan_links_55", {
          {33, Send("vooraan_links_kijkt_naar_vooraan_rechts")},
          {43, Send("vooraan_links_kijkt_naar_tafel")}}},
      {"Sphynx_tafel_61", {
          {14, Send("tafel_kijkt_naar_stoel")}, {24, Send("tafel_kijkt_naar_boek")},
          {32, Send("tafel_kijkt_naar_lichtknop")}, {43, Send("tafel_kijkt_naar_stoel")},
          {53, Send("tafel_kijkt_naar_vooraan_links")}}},
      {"Sphynx_stoel_62", {
          {24, Send("stoel_kijkt_naar_foto")}, {27, Send("stoel_kijkt_naar_boek")},
          {31, Send("stoel_kijkt_naar_lichtknop")}}},
      {"Sphynx_lichtknop_57", {
          {25, Send("lichtknop_kijkt_naar_start")}, {38, Send("lichtknop_kijkt_naar_vooraan_links")}}},
      {"Sphynx_boek_56", {
          {31, Send("boek_kijkt_naar_start")}, {35, Send("boek_kijkt_naar_kattenbak")},
          {42, Send("boek_kijkt_naar_vooraan_links")}, {43, Send("boek_kijkt_naar_lichtknop")}}},
      {"Sphynx_foto_63", {
          {11, Send("foto_kijkt_naar_wendrick")}, {50, Send("foto_kijkt_naar_wendrick")},
          {60, Send("foto_kijkt_naar_wendrick")}}},
      {"Sphynx_wendrick_64", {{14, Send("wendrick_kijkt_naar_klok")}}},
      {"Sphynx_klok_65", {{39, Send("klok_kijkt_naar_lamp")}}},
      {"Sphynx_lamp_66", {{17, Send("lamp_kijkt_naar_ekster")}}},
      {"Sphynx_ekster_67", {
          {27, Send("ekster_kijkt_naar_deurknop")}, {43, Send("ekster_kijkt_naar_deurknop")}}},
      {"Sphynx_startactie_74", {
          {2, Send("startactie")}, {19, Send("startactie")}, {43, Send("startactie")}}},
      {"Sphynx_balletjesactie_69", {
          {1, Send("kattenbak_stuift")}, {6, Send("kattenbakactie")}, {13, Send("kattenbakactie")},
          {21, Send("kattenbak_stuift")}}},
      {"Sphynx_vooraan_rechtsactie_75", {
          {1, Send("vooraan_rechtsactie")}, {22, Send("vooraan_rechtsactie")},
          {43, Send("vooraan_rechtsactie")}}},
      {"Sphynx_vooraan_rechtsactie1_78", {
          {1, Send("vooraan_rechts1actie")}, {22, Send("vooraan_rechts1actie")},
          {43, Send("vooraan_rechts1actie")}}},
      {"Sphynx_vooraan_linksactie_76", {
          {1, Send("vooraan_linksactie")}, {24, Send("vooraan_linksactie")},
          {46, Send("vooraan_linksactie")}}},
      {"Sphynx_tafelactie_70", {
          {1, Send("tafelactie")}, {23, Send("tafelactie")}, {47, Send("tafelactie")}}},
      {"Sphynx_stoelactie_71", {
          {1, Send("stoelactie")}, {14, Send("stoelactie")}, {28, Send("stoelactie")}}},
      {"Sphynx_lichtknopactie_73", {
          {1, Send("lichtknopactie")}, {24, Send("lichtknopactie")}, {46, Send("lichtknopactie")}}},
      {"Sphynx_boekactie_77", {
          {1, Send("boekactie")}, {20, Send("boekactie")}, {40, Send("boekactie")}}},
      {"Sphynx_fotoactie_72", {
          {1, Send("fotoactie")}, {21, Send("fotoactie")}, {45, Send("fotoactie")}}},
  };
  // clang-format on
}

}  // namespace game

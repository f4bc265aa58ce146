/*
 * Cuts the timelines of five clips into stretches that halt, loop or announce themselves by event.
 * A stretch that ends in a stop or a loop goes no further by itself, so the next one begins only
 * when something else moves the clip on. Event names are the only link to whoever listens, and the
 * frame numbers hold only as long as the clips keep their present length and order.
 */
#include "game/levelLogic/base/level5/level5.h"
#include "game/lf.h"

namespace game {

// The pianist circles from 49 to 1, so pianiststopt at 50 is not sent until the clip is moved past
// the loop. Stops on neighbouring frames, such as the cat's 1025, 1026 and 1027, let each frame be
// held as a pose of its own. One frame may carry two entries: the pianist's 163 both stops and
// sends manzietpianist. Names recur too, so an event does not identify its moment: vallendevaas
// comes at 553 and 693, and klikgeluid from three different clips.
std::vector<ClipClass> Level5ClipClasses() {
  // clang-format off
  return {
      {"kat5_29", {
          {1, Send("katkomttuinin")}, {87, Stop()}, {88, Stop()},
          {151, Send("accessdenied")}, {197, Stop()},
          {247, Stop()},
          {252, Send("tekstkattenkruid")}, {414, Stop()},
          {474, Send("eksternaarserre")}, {496, Send("meisjeverschijnt")}, {541, Stop()},
          {551, PlayFrom("kathalverwegeluikje")},
          {579, Send("katdanst")}, {772, Send("katgaatdansen_switch")},
          {976, PlayFrom("katdanst")},
          {977, Send("klikgeluid")}, {1025, Stop()}, {1026, Stop()}, {1027, Stop()},
          {1035, Send("katmetbandjenaarluikje_start")}, {1064, Send("accessallowed")},
          {1086, Stop()},
          {1092, Send("katinhuis_1")}, {1108, Send("katinhuis_2")}, {1206, Stop()},
      }},
      {"kattenluikje_2", {
          {1, Stop()}, {15, Stop()}, {41, Send("kattenluik_kleppert")}, {55, Stop()},
      }},
      {"pianist_19", {
          {49, PlayFrom(1)},
          {50, Send("pianiststopt")}, {118, Send("bladmuziekzichtbaar")},
          {150, Send("kanhetwatzachter1")}, {156, Send("pianistroepthe")},
          {163, Stop()}, {163, Send("manzietpianist")},
          {222, Stop()},
          {264, Send("pianistterugachterpiano")},
          {331, Send("madcatboogie")}, {375, Send("pianistspeeltboogiewoogie")},
          {402, PlayFrom("pianistspeeltboogiewoogie")},
          {477, Send("pianistzietkat")}, {553, Send("vallendevaas")}, {607, Send("katmauw5")},
          {643, Send("geraas5")}, {693, Send("vallendevaas")}, {754, Send("klikgeluid")},
          {795, Send("wittekatdraaitzichom")}, {809, Send("katmauw4")},
          {850, Send("dingennietzichtbaar")}, {890, Stop()},
          {942, Send("pianistzietkat")}, {973, Send("Sulvane")},
          {1060, Send("rondraampjezichtbaar")}, {1087, Send("rondraampjenietzichtbaar")},
          {1133, Send("looptnaarwittekat_KatLooptWeg")}, {1161, Stop()},
          {1162, Send("pianistverstoord")},
      }},
      {"proleet_13", {
          {341, PlayFrom(1)},
          {349, Send("vallendblikje")}, {356, Send("mangooitblikjeweg_blikjeLand")},
          {364, Stop()},
          {386, Send("discobeat1")}, {458, Send("boxaan_manswingt")},
          {492, PlayFrom("manswingt")},
          {512, Send("zachter")}, {513, Stop()},
          {535, Send("muziekuit")}, {559, Stop()},
          {792, Stop()},
          {829, PlayFrom(1)},
      }},
      {"wittekat_41", {
          {1, Stop()}, {93, Stop()},
          {104, Send("klikgeluid")}, {115, Send("pijltjeinboom")},
          {122, Stop()}, {123, Stop()}, {124, Stop()}, {126, Stop()},
          {127, Send("spinnendekat")},
          {198, StopAt(1)},
      }},
  };
  // clang-format on
}

}  // namespace game

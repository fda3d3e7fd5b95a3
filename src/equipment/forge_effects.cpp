/*
 * Shows the smithy's success effects on the shared canvas. load_forge_effects must run before the
 * first sparks, which reuse its template; the others are instantiated by name.
 */
#include "equipment/forge_effects.h"

#include "engine/scene.h"
#include "ui/screen.h"
#include "ui/sounds.h"

void load_forge_effects() { GSD::kEFFECTAnimOBJ = Template::named("kEEFECT"); }

void show_enhancement_sparks(Vec2 place) { GSD::kEFFECTAnimOBJ.instantiate(GSD::CANVAS_GL)->set_world_position(place); }

void show_forge_flare() {
  play_sound(GSD::renseiaudio);
  instantiate("rEEFECT", GSD::CANVAS_GL);
}

void show_feathers() {
  play_sound(GSD::TenseiAudio);
  instantiate("HaneEffect", GSD::CANVAS_GL);
}

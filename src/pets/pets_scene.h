// What the start-up calls to tie the pet and slate windows to the scene.
#pragma once

void bind_pets_scene();

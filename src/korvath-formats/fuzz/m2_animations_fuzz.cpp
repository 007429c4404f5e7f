// Any bytes as a model's animations: clips, their bone keys and events, the stand pose of the
// root bones, and the event anchors. A clip has a positive length and holds its events.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/models/anim.hpp"
#include "korvath/formats/models/model_queries.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    for (const AnimClip& clip : anim_clips_read(file)) {
        if (!(clip.duration > 0.0f) || clip.end <= clip.start) std::abort();
        for (const ClipEvent& e : clip.events) {
            if (!(e.time >= 0.0f && e.time <= clip.duration)) std::abort();
        }
        (void)clip_is_rest_pose(clip.bones);
    }
    (void)stand_root_rotations(file);
    (void)model_event_anchor(file);
    (void)model_trail_anchors(file);
    (void)model_events_read(file);
    (void)model_anim_lookup_read(file);
    (void)model_playable_lookup_read(file);
    return 0;
}

// Any bytes as a model's bones: raw and global tracks, the hands-closed pose, the bone and
// attachment lists, billboard clips and the lights that hang on bone chains.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/model_files.hpp"
#include "korvath/formats/models/model_queries.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const auto raw = bone_list_raw_tracks(file);
    for (const auto& g : global_bone_tracks_read(file)) {
        if (g.bone >= raw.size() + 1) std::abort();  // a record may be cut after its track headers
        for (const auto* t : {&g.translation, &g.scale}) {
            if (*t && ((*t)->length == 0 || (*t)->keys.size() < 2)) std::abort();
        }
    }
    const uint16_t hands[] = {0, 1, 2, 0xFFFF};
    (void)hands_closed_pose(file, hands);
    for (uint16_t index : {0, 1, 0xFFFF}) (void)global_sequence_length(file, index);
    (void)model_bones_read(file);
    (void)model_attachments_read(file);
    const BatchSequenceWindow windows[] = {{0, 1000, 0, 1}, {1000, 2500, 4, 0}, {5, 5, 1, 1}};
    for (uint32_t bone : {0u, 1u, 255u}) {
        (void)m2_bone_translation_clips(windows, file, bone);
        (void)m2_bone_loop_scale(file, bone);
    }
    (void)model_lights_read(file);
    return 0;
}

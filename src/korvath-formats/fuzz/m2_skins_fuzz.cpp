// Any bytes as a model with its embedded skin profile: the render batches (whose indices name
// their own vertices), the rigid-bone flags, the size figures and the collision mesh.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>

#include "korvath/formats/models/collision_mesh.hpp"
#include "korvath/formats/models/m2_batches.hpp"
#include "korvath/formats/models/records.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    const std::optional<std::string> names[] = {std::string("Skin1"), std::nullopt, std::string("Skin3")};
    if (auto batches = m2_build_batches(file, "Creature\\Seed", names)) {
        for (const ModelBatch& b : *batches) {
            for (uint32_t i : b.indices) {
                if (i >= b.positions.size()) std::abort();
            }
            if (b.joint_indices.size() != b.positions.size() || b.joint_weights.size() != b.positions.size())
                std::abort();
        }
    }
    if (auto model = korvath::m2::m2_parse(file)) {
        if (auto skin = korvath::m2::m2_read_view(*model, file, 0)) {
            if (m2_rigid_bone_flags(*model, *skin).size() != model->bones.size()) std::abort();
        }
    }
    (void)m2_model_metrics(file);
    (void)m2_collision_mesh(file);
    return 0;
}

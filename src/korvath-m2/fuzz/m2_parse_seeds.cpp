// Seeds for the model reader: a bare model, one with a skin profile, bones and sequences, and
// one with textures, colours and animated transparency, so mutations start past the header.
#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;

int main(int argc, char** argv) {
    M2Model bare;
    bare.with_skin = false;

    M2Model rigged;
    for (int i = 0; i < 4; ++i) {
        M2ModelVertex v;
        v.position = {float(i & 1), float(i >> 1), 0};
        v.uv = {float(i & 1), float(i >> 1)};
        rigged.vertices.push_back(v);
    }
    rigged.triangles = {0, 1, 2, 2, 1, 3};
    rigged.submeshes = {{0, 0, 6}};
    rigged.units = {M2ModelUnit{}};
    rigged.sequences = {{0, 0, 1000, 0, {-1, -1, -1}, {1, 1, 1}}, {4, 1000, 2000, 0x20, {}, {}}};
    rigged.sequence_lookup = {0, 0xFFFF, 0xFFFF, 0xFFFF, 1};
    M2ModelBone bone;
    bone.translation = M2ModelKeys({0, 500}, {0, 0, 0, 0, 0, 1});
    rigged.bones = {bone, bone};

    M2Model painted = rigged;
    painted.textures = {{0, 3, "Creature\\Seed\\Seed.blp"}, {11, 0, ""}};
    painted.materials = {{0, 0}, {4, 2}};
    painted.colours = {{M2ModelKeys({0}, {1, 0.5f, 0.25f}), M2ModelKeys({0, 250}, {1, 0.5f})}};
    painted.transparencies = {M2ModelKeys({0}, {1})};
    painted.texture_translations = {M2ModelKeys({0, 1000}, {0, 0, 0, 1, 0, 0}, 0)};
    painted.global_sequences = {1000};
    painted.texture_lookup = {0, 1};
    painted.texcoord_lookup = {0};
    painted.weight_lookup = {0};
    painted.transform_lookup = {0};

    return write_seed_corpus(argc, argv,
                             {{"bare", m2_model_bytes(bare)},
                              {"rigged", m2_model_bytes(rigged)},
                              {"painted", m2_model_bytes(painted)}});
}

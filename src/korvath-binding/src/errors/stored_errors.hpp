#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "korvath/binding/value.hpp"

namespace korvath::binding {

struct StoredErrorKey {
    uint64_t key = 0;
    ~StoredErrorKey();
};

struct StoredError {
    uint64_t state_id = 0;
    Value value;
};

std::shared_ptr<StoredErrorKey> store_error_value(uint64_t state_id, Value v);
std::optional<Value> stored_error_value(const StoredErrorKey& key, uint64_t state_id);

}  // namespace korvath::binding

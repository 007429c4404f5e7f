#pragma once
// The update-field indices and object type ids the object handlers read.

#include <cstdint>

namespace korvath::app::net::objects::fields {

inline constexpr uint16_t kObjectEntry = 3;
inline constexpr uint16_t kItemOwner = 6;
inline constexpr uint16_t kCorpseOwner = 6;
inline constexpr uint16_t kGameObjectType = 21;
inline constexpr uint16_t kCorpseFlags = 35;
inline constexpr uint32_t kCorpseBones = 0x01;
inline constexpr uint16_t kUnitPetNumber = 139;

// Object type ids from a store's field count.
inline constexpr uint8_t kItemType = 1;
inline constexpr uint8_t kContainerType = 2;
inline constexpr uint8_t kCorpseType = 7;

}  // namespace korvath::app::net::objects::fields

#pragma once
// Forward declarations of the framework's types, for headers that only name them.

#include <cstdint>

namespace korvath::platform {

struct Entity;
struct Tick;
class World;
class App;
class Plugin;
class Schedule;
class Schedules;
class Label;
class Commands;
class EntityCommands;
class CommandQueue;
struct SystemId;
struct ObserverId;
template <typename T>
class Res;
template <typename T>
class ResMut;
template <typename T>
class NonSend;
template <typename T>
class NonSendMut;
template <typename T>
class Local;
template <typename T>
class Mut;
template <typename T>
class Ref;
template <typename... Ts>
class Query;
template <typename... Ts>
class Single;
template <typename T>
class Messages;
template <typename T>
class MessageReader;
template <typename T>
class MessageWriter;
template <typename T>
struct In;
template <typename E>
class On;
template <typename S>
class State;
template <typename S>
class NextState;
template <typename S>
struct OnEnter;
template <typename S>
struct OnExit;
class TaskPool;
template <typename T>
class Task;
class Time;
struct Window;
struct PrimaryWindow;
enum class KeyCode : std::uint16_t;
enum class MouseButton : std::uint8_t;
template <typename K>
class ButtonInput;

}  // namespace korvath::platform

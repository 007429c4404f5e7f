#pragma once
// Everything of the framework's entity-component-system core in one include; the plugins
// (time, tasks, input) have their own headers, the SDL2 window and the client's default
// plugins are in korvath-platform-sdl (korvath/platform/sdl/default_plugins.hpp).
//
// A module contributes one plugin whose build() wires its work:
//
//   struct ChatPlugin : Plugin {
//       void build(App& app) override {
//           app.insert_resource_if_absent(ChatState{});           // an earlier insertion wins
//           app.add_message<ChatFeedLine>();                       // once; later calls do nothing
//           app.add_observer(combat_log_range_follow);             // void(On<CvarChanged>, ...)
//           app.add_systems(Startup{}, system(chat_channels_load).after(Open{}));
//           app.add_systems(Update{}, chain(a, b, c).after(UiInput{}).in_set(InWorldGated{}));
//           app.add_systems(OnExit{ClientState::InWorld}, group(refresh, reset));
//           app.configure_sets(Update{},
//                              set(InWorldGated{}).run_if(in_state(ClientState::InWorld)));
//       }
//   };
//
// Systems are functions of parameters: Res/ResMut (and std::optional of any parameter),
// NonSend/NonSendMut, Local, Query/Single, MessageReader/MessageWriter, Commands, or World&
// alone for exclusive access. Writing through ResMut/Mut marks a change; use get() to read
// and set_if_neq() to write only real changes. A parameter that cannot be fetched skips the
// system for the frame and reports "Parameter `...` failed validation: ..." to the error
// handler (SystemErrorHandler; logged by default). States: app.insert_state(S::A), write
// NextState<S>, OnEnter/OnExit schedules, DespawnOnExit<S>. One-shot systems:
// app.register_system(f) and run_system_with(world, id, input). Other schedules run on
// demand with world.run_schedule(label_of(MySchedule{})).

#include "korvath/platform/app.hpp"
#include "korvath/platform/commands.hpp"
#include "korvath/platform/condition.hpp"
#include "korvath/platform/config.hpp"
#include "korvath/platform/entity.hpp"
#include "korvath/platform/extract.hpp"
#include "korvath/platform/hierarchy.hpp"
#include "korvath/platform/label.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/message_store.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/schedule.hpp"
#include "korvath/platform/state.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/world.hpp"

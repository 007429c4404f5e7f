#pragma once
// Everything of the framework's entity-component-system core in one include.

#include "korvath/platform/app.hpp"
#include "korvath/platform/commands.hpp"
#include "korvath/platform/condition.hpp"
#include "korvath/platform/config.hpp"
#include "korvath/platform/entity.hpp"
#include "korvath/platform/label.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/schedule.hpp"
#include "korvath/platform/state.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/world.hpp"

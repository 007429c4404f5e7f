#pragma once
// Schedules: an ordered collection of systems run together. The order comes from the
// before/after constraints of systems and sets, with insertion order breaking ties; a cycle
// stops the program naming its members. Each schedule runs its systems one at a time on the
// calling thread, applying each one's commands right after it, or, with the multi-threaded
// executor, in parallel on the compute pool where neither their access nor their commands
// could make the outcome differ from that.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/platform/config.hpp"
#include "korvath/platform/label.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

enum class ExecutorKind { SingleThreaded, MultiThreaded };

class Schedule {
public:
    explicit Schedule(Label label);
    ~Schedule();
    Schedule(Schedule&&) noexcept;
    Schedule& operator=(Schedule&&) noexcept;

    const Label& label() const;
    void set_executor(ExecutorKind kind);
    ExecutorKind executor() const;

    void add_systems(SystemConfigs configs);
    void configure_sets(SetConfigs configs);

    // Orders the systems and prepares them for the world; the error names a cycle.
    std::optional<std::string> initialize(World& world);
    // Initializes when needed (a cycle stops the program) and runs every system once.
    void run(World& world);

    std::size_t system_count() const;
    // System names in run order (valid after initialize).
    std::vector<std::string> order() const;
    void check_change_ticks(Tick now);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The world's schedules by label (a resource of the world).
class Schedules {
public:
    Schedule& entry(const Label& label);
    Schedule* get(const Label& label);
    bool contains(const Label& label) const;
    std::unique_ptr<Schedule> take(const Label& label);
    void put(std::unique_ptr<Schedule> schedule);
    void check_change_ticks(Tick now);

private:
    std::unordered_map<Label, std::unique_ptr<Schedule>> map_;
};

}  // namespace korvath::platform

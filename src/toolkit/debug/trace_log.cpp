/*
 * Builds readable call lines from the compiler's function names and keeps named stopwatches,
 * writing both to the runtime log. A call line is made by cutting the name down to its qualified
 * part, splitting that at "::" and appending the arguments. The stopwatches live in one
 * process-wide state without a lock, and they read time through `Now`, which a replaced time
 * source can redirect.
 */
#include "toolkit/debug/trace_log.hpp"

#include "runtime/log.hpp"

#include <map>
#include <utility>
#include <vector>

namespace toolkit::TraceLog {

namespace {

// `elapsed` sums the finished runs; `startedAt` is set only while a run is in progress, so an
// empty value means paused.
struct Stopwatch {
    std::chrono::nanoseconds elapsed{0};
    std::optional<std::chrono::nanoseconds> startedAt;
};

struct State {
    TimeSource now;
    std::map<std::string, Stopwatch, std::less<>> timers;
};

// The trace log is one per process, like the log it writes to.
State& Shared() {
    static State state;
    return state;
}

std::chrono::nanoseconds Now() {
    auto& state = Shared();
    // Readings of different sources are not comparable, so a source should be swapped while no
    // stopwatch is running.
    if (state.now)
        return state.now();
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Does nothing on a paused watch, so time spent paused is not counted. Runs from 100 to 130 ms and
// from 200 to 250 ms add up to 80 ms.
void Halt(Stopwatch& watch) {
    if (watch.startedAt) {
        watch.elapsed += Now() - *watch.startedAt;
        watch.startedAt.reset();
    }
}

/// The stopwatch named `msg`; null (after logging the error) when there is none.
Stopwatch* Find(const std::string& msg) {
    // Looks up with `find` because `operator[]` would create the missing stopwatch.
    auto& timers = Shared().timers;
    auto it = timers.find(msg);
    if (it != timers.end())
        return &it->second;
    runtime::Log::Error("Timer with message '" + msg + "' not found");
    return nullptr;
}

// The bracket kinds share one depth count; whether an opening and a closing bracket are of the
// same kind is not checked.
bool IsOpen(char c) {
    return c == '(' || c == '<' || c == '[';
}
bool IsClose(char c) {
    return c == ')' || c == '>' || c == ']';
}

/// "void ns::Shop::Spawn(int, const std::string &) const" -> "ns::Shop::Spawn".
std::string_view QualifiedName(std::string_view pretty) {
    // Template arguments listed after the signature: " [T = int]".
    if (auto bracket = pretty.rfind(" ["); bracket != std::string_view::npos && pretty.ends_with(']'))
        pretty = pretty.substr(0, bracket);
    // The parameter list: the last ')' and its matching '('.
    auto close = pretty.rfind(')');
    if (close == std::string_view::npos)
        return pretty;
    int depth = 0;
    std::size_t open = std::string_view::npos;
    // Starts on the closing bracket itself, which brings the depth to 1. Nested parentheses, as in
    // "f(void (*)(int))", raise it to 2 and back, so only the outer '(' reaches 0.
    for (std::size_t i = close + 1; i-- > 0;) {
        if (IsClose(pretty[i]))
            ++depth;
        else if (IsOpen(pretty[i]) && --depth == 0) {
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos)
        return pretty;
    std::string_view head = pretty.substr(0, open);
    // The return type ends at the last space outside brackets.
    depth = 0;
    // Going from the right, the spaces in "ns::Box<int, char>::Get" are skipped because the depth
    // is 1 there.
    for (std::size_t i = head.size(); i-- > 0;) {
        if (IsClose(head[i]))
            ++depth;
        else if (IsOpen(head[i]))
            --depth;
        else if (head[i] == ' ' && depth == 0)
            return head.substr(i + 1);
    }
    // No such space means there is no return type, as for a constructor.
    return head;
}

} // namespace

// "ns::Shop::Spawn" splits into three parts and gives "Shop.Spawn(". The parts are views into
// `functionName`, so its text must outlive the call.
std::string CallLine(std::string_view functionName, std::initializer_list<Argument> args) {
    const std::string_view qualified = QualifiedName(functionName);
    // Split on "::" outside template brackets; keep the last two parts.
    std::vector<std::string_view> parts;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (IsOpen(c))
            ++depth;
        else if (IsClose(c))
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            parts.push_back(qualified.substr(start, i - start));
            // Continues after both colons; the extra increment keeps the second one from being
            // examined again.
            start = i + 2;
            ++i;
        }
    }
    // Adds the remainder even when nothing was split, so `parts.back()` below is valid.
    parts.push_back(qualified.substr(start));

    std::string line;
    if (parts.size() > 1) {
        line += parts[parts.size() - 2];
        line += '.';
    }
    line += parts.back();
    line += '(';
    if (args.size() > 0)
        line += ' ';
    bool first = true;
    for (const auto& arg : args) {
        if (!first)
            line += ", ";
        first = false;
        line += arg.name + " = " + arg.text;
    }
    if (args.size() > 0)
        line += ' ';
    line += ')';
    return line;
}

void Print(std::initializer_list<Argument> args, std::source_location caller) {
    runtime::Log::Info(CallLine(caller.function_name(), args));
}

void Start(const std::string& msg) {
    // Creates the entry when it is missing. A watch already running keeps its start time, so a
    // repeated start loses nothing.
    auto& watch = Shared().timers[msg];
    if (!watch.startedAt)
        watch.startedAt = Now();
}

void Pause(const std::string& msg) {
    if (auto* watch = Find(msg))
        Halt(*watch);
}

void Stop(const std::string& msg) {
    auto* watch = Find(msg);
    if (!watch)
        return;
    Halt(*watch);
    // The cast drops the fraction: 1.9 ms is reported as 1. It must come before the erase, which
    // leaves `watch` dangling.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(watch->elapsed).count();
    Shared().timers.erase(msg);
    runtime::Log::Info(msg + " : " + runtime::NumberText::ToString(static_cast<std::int64_t>(ms)) + "ms");
}

TimeSource SetTimeSource(TimeSource source) {
    // Handing back the previous source lets a caller put it back afterwards.
    return std::exchange(Shared().now, std::move(source));
}

} // namespace toolkit::TraceLog

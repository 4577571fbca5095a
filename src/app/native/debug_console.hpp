// The developer console: named variables and actions that a developer reaches by typing a line. It
// exists only when the game was started with the developer flag (`DeveloperOptions::console`); code
// that offers something to it asks the container for it and does nothing when it is absent.
//
// A line is words split on spaces; a word in double quotes may hold spaces ("Internet Enabled").
//   help              the actions and variables, in the order they were added
//   vars              every variable with its value
//   set NAME VALUE    sets a variable; a yes/no variable takes on, off, true, false, 1 or 0
//   NAME              a variable alone: its value
//   clear             empties the transcript
// Any other first word names an action, which gets the remaining words and answers with a text.
// A failing action or a bad line answers "error: ..."; nothing is thrown to the caller of `Execute`.
// Variables are not stored: every run starts from their defaults.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Which development tools a run has. All off in normal play.
struct DeveloperOptions {
    /// The developer console (opened with F1).
    bool console = false;
    /// The development store instead of the desktop one.
    bool store = false;
    /// The development rewarded videos instead of the desktop ones.
    bool ads = false;
};

enum class ConsoleValueKind { Text, YesNo, Number };

class DebugConsole {
public:
    using Action = std::function<std::string(const std::vector<std::string>& words)>;
    using Changed = std::function<void(const std::string& value)>;

    /// One line of the transcript: what was typed (`typed` true) or an answer.
    struct Line {
        std::string text;
        bool typed = false;
    };
    static constexpr std::size_t TranscriptLimit = 200;

    /// Adds a variable with its default (normalised: a yes/no variable reads "on" or "off"). Adding a
    /// name again keeps the current value and replaces the change handler. An `ArgumentException` for an
    /// empty name or a default of the wrong kind.
    void DefineVariable(std::string name, ConsoleValueKind kind, std::string defaultValue,
                        Changed changed = {});
    bool HasVariable(std::string_view name) const;
    /// The value; an `ArgumentException` for an unknown name.
    const std::string& Variable(std::string_view name) const;
    bool YesNo(std::string_view name) const;
    /// Sets and tells the change handler; an `ArgumentException` for an unknown name or a value of the
    /// wrong kind.
    void SetVariable(std::string_view name, std::string_view value);

    /// Adds an action (replacing one of that name); `help` is its line in "help".
    void RegisterAction(std::string name, std::string help, Action action);
    /// Removes it; nothing when there is none.
    void UnregisterAction(std::string_view name);
    bool HasAction(std::string_view name) const;

    /// Runs one line, writes it and its answer to the transcript and returns the answer.
    std::string Execute(std::string_view line);
    /// The lines typed, oldest first (for the input's history).
    const std::vector<std::string>& Typed() const { return _typed; }
    const std::deque<Line>& Transcript() const { return _transcript; }
    /// Adds an answer line of its own (for instance a tool's notice).
    void Print(std::string text);

    /// The words of a line as `Execute` splits them.
    static std::vector<std::string> Split(std::string_view line);

private:
    struct VariableEntry {
        std::string name;
        ConsoleValueKind kind;
        std::string value;
        Changed changed;
    };
    struct ActionEntry {
        std::string name;
        std::string help;
        Action action;
    };

    VariableEntry* FindVariable(std::string_view name);
    const VariableEntry* FindVariable(std::string_view name) const;
    std::string Run(const std::vector<std::string>& words);
    void Append(const std::string& text, bool typed);
    std::string Help() const;
    std::string Vars() const;

    std::vector<VariableEntry> _variables;
    std::vector<ActionEntry> _actions;
    std::vector<std::string> _typed;
    std::deque<Line> _transcript;
};

} // namespace app

/*
 * Keeps the console's variables and actions in two lists, searched by name without regard to
 * letter case, and runs typed lines against them. Execute splits a line into words, records it,
 * lets Run choose an action, a built-in command or a variable, and turns exceptions into an answer
 * text. Values pass through Normalise before they are stored, so readers see one spelling per
 * meaning. Handlers and actions may call back into the console and change the lists, so entry
 * pointers must not be kept across those calls.
 */
#include "app/native/debug_console.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace app {

namespace {

// Folds only A to Z, independent of the locale; other bytes must match exactly. The sizes are
// compared first because this form of std::equal reads as many characters from b as a has.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

/// The value as the variable keeps it, or none when it is not of the kind.
std::optional<std::string> Normalise(ConsoleValueKind kind, std::string_view value) {
    // The stored form is what YesNo and the change handlers rely on: "TRUE" or "1" becomes "on",
    // "No" becomes "off", while a text is kept as it is, even when empty.
    switch (kind) {
    case ConsoleValueKind::Text:
        return std::string(value);
    case ConsoleValueKind::YesNo:
        for (std::string_view on : {"on", "true", "yes", "1"})
            if (SameName(value, on))
                return std::string("on");
        for (std::string_view off : {"off", "false", "no", "0"})
            if (SameName(value, off))
                return std::string("off");
        return std::nullopt;
    case ConsoleValueKind::Number: {
        std::int64_t number = 0;
        // The whole value must be a number that fits 64 bits: "12x", "+5" and " 5" are refused.
        // Writing the number back drops leading zeros, so "-007" is kept as "-7".
        auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size())
            return std::nullopt;
        return std::to_string(number);
    }
    }
    return std::nullopt;
}

const char* KindName(ConsoleValueKind kind) {
    switch (kind) {
    case ConsoleValueKind::Text:
        return "a text";
    case ConsoleValueKind::YesNo:
        return "on or off";
    case ConsoleValueKind::Number:
        return "a whole number";
    }
    return "a value";
}

/// A word as the line would have to write it.
std::string Quoted(const std::string& word) {
    // An empty word also needs the quotes, otherwise the answer would show nothing after the
    // equals sign.
    return word.find(' ') == std::string::npos && !word.empty() ? word : "\"" + word + "\"";
}

} // namespace

void DebugConsole::DefineVariable(std::string name, ConsoleValueKind kind, std::string defaultValue,
                                  Changed changed) {
    if (name.empty())
        throw runtime::ArgumentException("A console variable needs a name");
    // The default is checked before the lookup, so a repeated definition with an unfit default
    // throws as well and leaves the existing variable and its handler untouched.
    auto value = Normalise(kind, defaultValue);
    if (!value)
        throw runtime::ArgumentException("The default of console variable '" + name + "' must be " +
                                         KindName(kind) + ", not \"" + defaultValue + "\"");
    // The first definition's kind and spelling of the name stay too. The handler is not called
    // here, neither for a new variable nor for a known one.
    if (VariableEntry* known = FindVariable(name)) {
        known->changed = std::move(changed);
        return;
    }
    _variables.push_back({std::move(name), kind, std::move(*value), std::move(changed)});
}

bool DebugConsole::HasVariable(std::string_view name) const {
    return FindVariable(name) != nullptr;
}

// The reference points into the variable list: adding a variable may move the entries and leave it
// dangling, and setting this variable changes the text behind it. Copy the value to keep it.
const std::string& DebugConsole::Variable(std::string_view name) const {
    const VariableEntry* entry = FindVariable(name);
    if (!entry)
        throw runtime::ArgumentException("No console variable '" + std::string(name) + "'");
    return entry->value;
}

// Comparing with "on" is enough because a yes/no variable is stored only as "on" or "off". An
// unknown name throws, as in Variable.
bool DebugConsole::YesNo(std::string_view name) const {
    return Variable(name) == "on";
}

void DebugConsole::SetVariable(std::string_view name, std::string_view value) {
    VariableEntry* entry = FindVariable(name);
    if (!entry)
        throw runtime::ArgumentException("No console variable '" + std::string(name) + "'");
    // A refused value throws before anything is assigned, so the old value stays and the handler
    // is not told.
    auto normal = Normalise(entry->kind, value);
    if (!normal)
        throw runtime::ArgumentException(entry->name + " must be " + KindName(entry->kind) + ", not \"" +
                                         std::string(value) + "\"");
    // The value is stored before the handler runs, so a handler that reads the variable sees the
    // new one, and it stays set if the handler throws. The handler is called even when the value
    // is the same as before, and gets the local string, which stays valid if the list grows.
    entry->value = *normal;
    if (auto changed = entry->changed) // copies: the handler may add variables
        changed(*normal);
}

// Removing the old entry first keeps names unique regardless of case. A replaced action therefore
// moves to the end of the help list.
void DebugConsole::RegisterAction(std::string name, std::string help, Action action) {
    UnregisterAction(name);
    _actions.push_back({std::move(name), std::move(help), std::move(action)});
}

void DebugConsole::UnregisterAction(std::string_view name) {
    std::erase_if(_actions, [&](const ActionEntry& a) { return SameName(a.name, name); });
}

bool DebugConsole::HasAction(std::string_view name) const {
    return std::any_of(_actions.begin(), _actions.end(),
                       [&](const ActionEntry& a) { return SameName(a.name, name); });
}

// Quotes switch the meaning of blanks and are dropped themselves; they need not surround a whole
// word. For example, set "Internet Enabled" on gives three words, and a"b c"d gives the single
// word ab cd. A quote left open runs to the end of the line.
std::vector<std::string> DebugConsole::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word as begun even if no character follows, so "" yields an empty word; this
            // is how a text variable can be set to empty.
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            // Several blanks in a row add no words, since only the first one ends a word.
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string DebugConsole::Execute(std::string_view line) {
    const auto words = Split(line);
    // A blank line leaves no trace in the history or the transcript.
    if (words.empty())
        return {};
    _typed.emplace_back(line);
    // The echo is written before the command runs, so lines an action prints while running stand
    // between the echo and its answer.
    Append("> " + std::string(line), true);
    std::string answer;
    try {
        answer = Run(words);
    } catch (const std::exception& e) {
        answer = std::string("error: ") + e.what();
    } catch (...) {
        answer = "error: the command failed";
    }
    // The transcript is emptied here rather than in Run, after the echo was added, so the typed
    // "clear" disappears too. A registered action named "clear" takes the command over and the
    // transcript is kept.
    if (SameName(words.front(), "clear") && !HasAction("clear"))
        _transcript.clear();
    else if (!answer.empty())
        Print(answer);
    return answer;
}

void DebugConsole::Print(std::string text) {
    Append(text, false);
}

// Splits the text at newlines so that each transcript entry is one line: "a\nb" adds two entries,
// and an empty text or a trailing newline adds an empty one.
void DebugConsole::Append(const std::string& text, bool typed) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        _transcript.push_back(
            {text.substr(start, end == std::string::npos ? std::string::npos : end - start), typed});
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The oldest lines go first once the limit is passed, so an answer longer than the limit keeps
    // only its last lines.
    while (_transcript.size() > TranscriptLimit)
        _transcript.pop_front();
}

// Actions are tried before the built-in commands, and variables last. An action can therefore
// replace "help" or "set", and a variable that shares a name with either is not shown by typing
// its name alone.
std::string DebugConsole::Run(const std::vector<std::string>& words) {
    const std::string& first = words.front();
    for (const ActionEntry& entry : _actions)
        if (SameName(entry.name, first)) {
            auto action = entry.action; // a copy: the action may unregister itself
            return action(std::vector<std::string>(words.begin() + 1, words.end()));
        }
    if (SameName(first, "help"))
        return Help();
    if (SameName(first, "vars"))
        return Vars();
    if (SameName(first, "clear"))
        return {};
    if (SameName(first, "set")) {
        if (words.size() != 3)
            return "error: set NAME VALUE";
        SetVariable(words[1], words[2]);
        // Looked up only after the change, because the handler may have added variables and moved
        // the entries. The answer shows the stored form: set X yes answers "X = on" for a yes/no
        // variable.
        const VariableEntry* entry = FindVariable(words[1]);
        return entry->name + " = " + Quoted(entry->value);
    }
    if (const VariableEntry* entry = FindVariable(first)) {
        if (words.size() != 1)
            return "error: to change it, set " + Quoted(entry->name) + " VALUE";
        return entry->name + " = " + Quoted(entry->value);
    }
    return "error: unknown command '" + first + "' (help lists them)";
}

std::string DebugConsole::Help() const {
    std::string text = "help, vars, set NAME VALUE, clear";
    for (const ActionEntry& entry : _actions)
        text += "\n" + entry.name + (entry.help.empty() ? "" : "  " + entry.help);
    if (!_variables.empty()) {
        text += "\nvariables:";
        for (const VariableEntry& entry : _variables)
            text += " " + Quoted(entry.name);
    }
    return text;
}

std::string DebugConsole::Vars() const {
    if (_variables.empty())
        return "no variables";
    std::string text;
    for (const VariableEntry& entry : _variables)
        text += (text.empty() ? "" : "\n") + entry.name + " = " + Quoted(entry.value);
    return text;
}

// A linear search in order of definition; the pointer is null for an unknown name and holds only
// until the list next grows.
DebugConsole::VariableEntry* DebugConsole::FindVariable(std::string_view name) {
    for (VariableEntry& entry : _variables)
        if (SameName(entry.name, name))
            return &entry;
    return nullptr;
}

const DebugConsole::VariableEntry* DebugConsole::FindVariable(std::string_view name) const {
    for (const VariableEntry& entry : _variables)
        if (SameName(entry.name, name))
            return &entry;
    return nullptr;
}

} // namespace app

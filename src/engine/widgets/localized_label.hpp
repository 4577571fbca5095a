// Keeps the label on the same object showing a term in the current language: when enabled, whenever
// the language changes while enabled, and on `LocalizeNow`. Arguments fill "{0}", "{1}"... in order.
// The translations come from the label's text services.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <string>
#include <vector>

namespace engine {

class Label;

class LocalizedLabel final : public Behaviour {
public:
    const std::string& Term() const { return _term; }
    /// Sets the term and localizes at once when enabled.
    void SetTerm(std::string term);
    const std::vector<std::string>& Arguments() const { return _arguments; }
    void SetArguments(std::vector<std::string> arguments);
    /// Writes the translated text into the label (nothing without a label, translations or term).
    void LocalizeNow();

    static void Reflect(runtime::ClassBuilder<LocalizedLabel>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _term;
    std::vector<std::string> _arguments;
    runtime::Connection _languageChanged;
};

} // namespace engine

/*
 * Shows the translation of a term in the `Label` on the same object and refreshes it when the
 * language changes. The setters, enabling and the language event all lead to `LocalizeNow`. While
 * disabled, the setters only store their values, and `OnEnable` catches up.
 */
#include "engine/widgets/localized_label.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_services.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

namespace {

Localization* TranslationsFor(const Label& label) {
    TextServices* services = label.Services();
    return services ? services->GetLocalization() : nullptr;
}

} // namespace

void LocalizedLabel::SetTerm(std::string term) {
    _term = std::move(term);
    if (IsActiveAndEnabled())
        LocalizeNow();
}

void LocalizedLabel::SetArguments(std::vector<std::string> arguments) {
    _arguments = std::move(arguments);
    if (IsActiveAndEnabled())
        LocalizeNow();
}

// Without a label, a term or translations it returns early and leaves the present text alone.
void LocalizedLabel::LocalizeNow() {
    Label* label = Owner().GetComponent<Label>();
    if (!label || _term.empty())
        return;
    Localization* translations = TranslationsFor(*label);
    if (!translations)
        return;
    std::string text = translations->Get(_term);
    // Without arguments the translation is shown exactly as it stands, with no formatting step.
    if (!_arguments.empty()) {
        std::vector<runtime::FormatArg> args;
        args.reserve(_arguments.size());
        for (const std::string& a : _arguments)
            args.push_back(runtime::FormatArg::From(a));
        text = runtime::FormatWith(text, args);
    }
    label->SetText(std::move(text));
}

void LocalizedLabel::OnEnable() {
    // The handler captures `this`, so `OnDisable` has to disconnect it. It is subscribed only if
    // translations are available at this moment.
    if (Label* label = Owner().GetComponent<Label>())
        if (Localization* translations = TranslationsFor(*label))
            _languageChanged =
                translations->LanguageChanged.Subscribe([this](const std::string&) { LocalizeNow(); });
    LocalizeNow();
}

void LocalizedLabel::OnDisable() {
    _languageChanged.Disconnect();
}

void LocalizedLabel::Reflect(runtime::ClassBuilder<LocalizedLabel>& t) {
    t.Property("term", &LocalizedLabel::Term, [](LocalizedLabel& l, const std::string& s) { l.SetTerm(s); })
        .Property("arguments", &LocalizedLabel::Arguments,
                  [](LocalizedLabel& l, const std::vector<std::string>& a) { l.SetArguments(a); });
}

} // namespace engine

// The native confirmation dialog (title, message, a positive and a negative button). `Show` returns
// at once where the platform allows; the answer arrives through the handler, exactly once.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct ConfirmationRequest {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;
};

enum class DialogAnswer { Yes, No, Failed };

class IConfirmationDialog {
public:
    using Handler = std::function<void(DialogAnswer)>;
    virtual ~IConfirmationDialog() = default;
    virtual void Show(const ConfirmationRequest& request, Handler answered) = 0;
};

/// The desktop dialog: a modal message box, so the handler runs before `Show` returns. Enter picks
/// the positive button, Escape the negative one; no display gives `Failed` and an error line.
class SdlConfirmationDialog final : public IConfirmationDialog {
public:
    /// The window the box belongs to; none is allowed.
    void SetParent(SDL_Window* window) { _parent = window; }
    void Show(const ConfirmationRequest& request, Handler answered) override;

private:
    SDL_Window* _parent = nullptr;
};

/// A dialog for tests: answers with the scripted answers in turn; without one the request waits for
/// `Answer`.
class ScriptedConfirmationDialog final : public IConfirmationDialog {
public:
    void Script(DialogAnswer answer) { _script.push_back(answer); }
    void Show(const ConfirmationRequest& request, Handler answered) override;
    /// Answers the oldest waiting request; false when none waits.
    bool Answer(DialogAnswer answer);

    const std::vector<ConfirmationRequest>& Requests() const { return _requests; }
    int Waiting() const { return static_cast<int>(_waiting.size()); }

private:
    std::deque<DialogAnswer> _script;
    std::deque<Handler> _waiting;
    std::vector<ConfirmationRequest> _requests;
};

} // namespace engine

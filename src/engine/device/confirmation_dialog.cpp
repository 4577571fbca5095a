/*
 * Puts a yes-or-no question to the player through SDL, or to a test through two queues, and
 * reports the outcome to the handler once.
 */
#include "engine/device/confirmation_dialog.hpp"

#include "runtime/log.hpp"

#include <SDL.h>

namespace engine {

void SdlConfirmationDialog::Show(const ConfirmationRequest& request, Handler answered) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, request.no.c_str()},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, request.yes.c_str()},
    };
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = _parent;
    data.title = request.title.c_str();
    data.message = request.message.c_str();
    data.numbuttons = 2;
    data.buttons = buttons;
    int pressed = -1;
    DialogAnswer answer = DialogAnswer::Failed;
    // The button ids set above decide the answer: 1 is Yes, and anything else, such as the -1 of a
    // box closed without a button, is No.
    if (SDL_ShowMessageBox(&data, &pressed) != 0)
        runtime::Log::Warning(std::string("[Dialog] Cannot show the dialog: ") + SDL_GetError());
    else
        answer = pressed == 1 ? DialogAnswer::Yes : DialogAnswer::No;
    if (answered)
        answered(answer);
}

void ScriptedConfirmationDialog::Show(const ConfirmationRequest& request, Handler answered) {
    _requests.push_back(request);
    _waiting.push_back(std::move(answered));
    if (!_script.empty()) {
        DialogAnswer answer = _script.front();
        _script.pop_front();
        Answer(answer);
    }
}

bool ScriptedConfirmationDialog::Answer(DialogAnswer answer) {
    if (_waiting.empty())
        return false;
    // The handler leaves the queue before it runs, so it can call `Show` or `Answer` again without
    // meeting itself at the front.
    Handler handler = std::move(_waiting.front());
    _waiting.pop_front();
    if (handler)
        handler(answer);
    return true;
}

} // namespace engine

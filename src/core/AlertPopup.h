// AlertPopup: the modal yes/no dialog (the exit question of the home screen, the lock notice of
// the level book). The box's opacity marks an answer (pickable until answered, then marked), so
// a second tap on either button does nothing.
#pragma once

#include <engine/Layer.h>

#include <functional>
#include <string>

namespace engine {
class MenuItemSprite;
class Sprite;
}  // namespace engine

class AlertPopup : public engine::Layer {
public:
    static AlertPopup* create() { return engine::makeAutoreleased<AlertPopup>(); }
    // The two answers' pictures and places.
    struct Answers {
        const char* yes;
        engine::Vec2 yesAt;
        const char* no;
        engine::Vec2 noAt;
    };
    static constexpr Answers kYesNo{"BoxYes.png", {652, 204}, "BoxNo.png", {372, 204}};

    // Builds the exit question.
    bool init() override;

    // Builds a complete dialog with the message over whatever the popup already holds; the
    // members then name the new one.
    void createAlert(const std::string& text, const Answers& answers = kYesNo);
    // "Yes", once a grown-ups' gate is passed: ends the app on the home screen, else reopens the
    // level book.
    void YesMethod(engine::MenuItemSprite* sender);
    // "No": closes the popup.
    void NoMethod(engine::MenuItemSprite* sender);

    engine::Sprite* box = nullptr;
    engine::MenuItemSprite* yesItem = nullptr;
    engine::MenuItemSprite* noItem = nullptr;
    // Runs when "Yes" is taken, before the popup acts (the level book asks for a video here).
    std::function<void()> onYes;

private:
    // Marks the popup answered; false if it already was.
    bool answer(engine::MenuItemSprite* sender);
};

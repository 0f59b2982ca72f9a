// The notice over the scene, and the per-frame look at the host's mailbox.
#include "core/Notice.h"

#include "core/Globals.h"
#include "core/Helpers.h"
#include "platform/HostNotice.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr const char* kNoticeName = "notice";
constexpr const char* kWatch = "hostNotices";
constexpr int kNoticeZ = 1 << 20;  // over the scene layer and everything it holds
constexpr Vec2 kAt{512, 610};      // below the corner buttons' row
constexpr float kFadeIn = 0.15f, kShown = 1.7f, kFadeOut = 0.15f;
constexpr int kFontSize = 30;
constexpr float kTextWidth = 590;  // two lines at most inside the 640 × 100 box
constexpr Color4B kText{255, 255, 255, 255};
constexpr Color4B kOutline{60, 20, 50, 255};
// About two lines of the box; longer host text is cut, so a runaway message costs no layout time.
constexpr std::size_t kMaxCharacters = 72;

// The text cut after kMaxCharacters whole UTF-8 characters, with an ellipsis when cut.
std::string shortened(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && ++characters > kMaxCharacters) return text.substr(0, i) + "\u2026";
    }
    return text;
}
}  // namespace

void showNotice(const std::string& text) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    if (Node* old = scene->childByName(kNoticeName)) old->removeFromParent();

    Node* notice = Node::create();
    notice->setName(kNoticeName);
    notice->setPosition(kAt);
    // Undo the stretch of the design space, as the scene layers do.
    notice->setScale(iSx, iSy);
    notice->setCascadeOpacityEnabled(true);
    notice->setOpacity(kTransparent);
    createSprite(notice, "NoticeBox.png", {0, 0});
    Label* label = Label::create({.text = shortened(text),
                                  .font = "DroidSans-Bold.ttf",
                                  .fontSize = kFontSize,
                                  .dimensions = {kTextWidth, 0},
                                  .alignment = TextAlignment::Center,
                                  .textColor = kText,
                                  .outlineColor = kOutline,
                                  .outlineWidth = 2});
    notice->addChild(label);
    scene->addChild(notice, kNoticeZ);
    notice->runAction(Sequence::create(FadeIn::create(kFadeIn), DelayTime::create(kShown),
                                       FadeOut::create(kFadeOut),
                                       CallFunc::create([notice] { notice->removeFromParent(); })));
}

void watchHostNotices() {
    Director::instance().scheduler().schedule(
        nullptr, kWatch,
        [](float) {
            if (std::optional<std::string> text = takeHostNotice()) showNotice(*text);
        },
        0);
}

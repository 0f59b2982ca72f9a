// The notice over the scene, and the per-frame look at the host's mailbox.
#include "core/Notice.h"

#include "core/Globals.h"
#include "core/Helpers.h"
#include "platform/HostNotice.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Scene.h>
#include <engine/Services.h>
#include <engine/Sprite.h>

#include <algorithm>

using namespace engine;

namespace {
constexpr const char* kNoticeName = "notice";
constexpr const char* kWatch = "hostNotices";
constexpr int kNoticeZ = 1 << 20;  // over the scene layer and everything it holds
constexpr Vec2 kAt{512, 610};      // below the corner buttons' row
constexpr float kFadeIn = 0.15f, kShown = 1.7f, kFadeOut = 0.15f;
constexpr int kFontSize = 30;
constexpr float kTextWidth = 590;  // two lines at most inside the 640 × 100 box
constexpr float kTextHeight = 84;
constexpr float kReadingSpeed = 20;  // characters a second
constexpr Color4B kText{255, 255, 255, 255};
constexpr Color4B kOutline{60, 20, 50, 255};
// About two lines of the box; longer host text is cut, so a runaway message costs no layout time.
// The game's own messages are known and fit (a long one is set smaller).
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

// The notice on show: what it says and when its fade-out begins. Kept as data, so a scene
// switch before then builds the notice anew over the scene that came.
struct OnShow {
    std::string text;
    double fadesAt = 0;
};
OnShow gOnShow;

// Longer messages stay longer: about 20 characters a second beyond the short notice's time.
float shownFor(const std::string& text) {
    return std::max(kShown, static_cast<float>(text.size()) / kReadingSpeed);
}

// Builds the notice over `scene`, opaque for `shown` seconds, then fading out and gone.
Node* addNotice(Scene* scene, const std::string& text, float shown) {
    if (Node* old = scene->childByName(kNoticeName)) old->removeFromParent();
    Node* notice = Node::create();
    notice->setName(kNoticeName);
    notice->setPosition(kAt);
    // Undo the stretch of the design space, as the scene layers do.
    notice->setScale(iSx, iSy);
    notice->setCascadeOpacityEnabled(true);
    createSprite(notice, "NoticeBox.png", {0, 0});
    Label* label = Label::create({.text = text,
                                  .font = "DroidSans-Bold.ttf",
                                  .fontSize = kFontSize,
                                  .dimensions = {kTextWidth, 0},
                                  .alignment = TextAlignment::Center,
                                  .textColor = kText,
                                  .outlineColor = kOutline,
                                  .outlineWidth = 2});
    // A message of more lines than the box holds is set smaller, never spilling out.
    const float height = label->contentSize().height;
    if (height > kTextHeight) label->setScale(kTextHeight / height);
    notice->addChild(label);
    scene->addChild(notice, kNoticeZ);
    notice->runAction(Sequence::create(DelayTime::create(shown), FadeOut::create(kFadeOut),
                                       CallFunc::create([notice] { notice->removeFromParent(); })));
    return notice;
}

// Puts the notice on show over a scene that replaced the one it was on.
void carryNotice() {
    Scene* scene = Director::instance().runningScene();
    const double left = gOnShow.fadesAt - Director::instance().time();
    if (!scene || left <= 0 || scene->childByName(kNoticeName)) return;
    addNotice(scene, gOnShow.text, static_cast<float>(left));
}

}  // namespace

void showNotice(const std::string& text) {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    const float shown = shownFor(text);
    Node* notice = addNotice(scene, text, kFadeIn + shown);
    notice->setOpacity(kTransparent);
    notice->runAction(FadeIn::create(kFadeIn));
    gOnShow = {text, Director::instance().time() + kFadeIn + shown};
}

void watchNotices() {
    gOnShow = {};
    // A platform message (no video to show, say) is a notice: the frame loop never waits on it.
    setMessagePresenter(
        [](std::string_view text, std::string_view) { showNotice(std::string(text)); });
    Director::instance().scheduler().schedule(
        nullptr, kWatch,
        [](float) {
            if (std::optional<std::string> text = takeHostNotice()) showNotice(shortened(*text));
            carryNotice();
        },
        0);
}

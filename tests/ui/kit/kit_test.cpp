// The interface kit under content/ (its atlas, templates and texts, as the content build leaves them)
// drawn off screen at 720p. Every template must build and draw; the pictures are written to
// build/<preset>/kit/ so that the art can be looked at, in English and in Russian.
#include "../screen_fixture.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/register_types.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/image.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/text_services.hpp"
#include "engine/widgets/toggle.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/types/type_registry.hpp"
#include "support/engine_host.hpp"
#include "test_paths.hpp"
#include "toolkit/register_types.hpp"
#include "ui/register_types.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

const std::filesystem::path Content = PETAL_GAME_CONTENT;
const std::filesystem::path Shots = PETAL_KIT_SCREENSHOTS;
// The clear colour, the scene's background and the comparison in Drawn all use this value. If one
// of them differed, bare floor would be counted as drawn pixels.
constexpr Color32 Floor{0xEF, 0xE3, 0xCF, 0xFF};

// Each name serves as a manifest address after "ui/" and as part of a screenshot's file name.
// "list" is also matched by name in the test, which gives it rows.
const char* const Templates[] = {"popup",  "button", "button_coral", "button_sky", "button_coins", "close",
                                 "toggle", "bar",    "currency",     "badge",      "list_item",    "list"};

/// Sprites from the kit's atlas as "ui/<name>", templates and texts through the manifest.
class KitAssets final : public ISceneAssetResolver {
public:
    KitAssets()
        : files(Content)
        , assets(files, "manifest.json") {
        // The manifest entry "ui" names the atlas file relative to the content folder, so the
        // atlas is found through the manifest instead of a fixed path.
        const AssetEntry& sheet = assets.Manifest().Get("ui");
        atlas = std::make_shared<Atlas>(Atlas::LoadFile((Content / sheet.file).string()));
    }

    std::string Text(std::string_view address) {
        auto loaded = assets.Load<TextAsset>(address);
        // The text is copied out before the handle is released, so the caller's string does not
        // depend on the asset staying loaded.
        std::string text = loaded.asset->text;
        assets.Release(loaded.handle);
        return text;
    }

    std::shared_ptr<const void> ResolveSprite(std::string_view name) override {
        // Names without the "ui/" prefix resolve to null. The prefix is three characters long, so
        // "ui/gem" is looked up in the atlas as "gem".
        if (!name.starts_with("ui/"))
            return nullptr;
        const Sprite* sprite = atlas->Find(name.substr(3));
        // The pointer returned points at the sprite but shares ownership of the atlas, so the
        // sprite cannot dangle while someone holds it. An unknown name gives null.
        return sprite ? std::shared_ptr<const Sprite>(atlas, sprite) : nullptr;
    }
    // The template is loaded and parsed anew on each call, and the name with ".json" is passed
    // along as the source name. Unlike ResolveSprite, it takes the whole name as the manifest
    // address, prefix included.
    std::shared_ptr<const SceneFile> ResolveTemplate(std::string_view name) override {
        return SceneFile::Parse(std::string(name) + ".json", Text(name));
    }

    // Must stay declared before `assets`, whose constructor is handed a reference to it: members
    // are initialised in the order of declaration.
    FolderFileAccess files;
    AssetSystem assets;
    std::shared_ptr<Atlas> atlas;
};

// Runs the kit in a headless engine host: KitAssets feeds the scene loader, which builds under one
// canvas, and a draw hook renders the world each frame. Tests go through Build, Shoot and Clear,
// so several screens can follow each other in the same world.
class KitTest : public testsupport::EngineHostTest {
protected:
    KitTest() {
        // Registration happens in the constructor, ahead of SetUp, so the component types named in
        // the scene files are known before the loader exists.
        RegisterTypes(*_registry);
        toolkit::RegisterTypes(*_registry);
        ui::RegisterTypes(*_registry);
        auto m = _registry->Module("Tests.Screens");
        m.Class<ui::testing::ShopPopup>("Tests.Screens.ShopPopup");
        m.Class<ui::testing::ConfirmPopup>("Tests.Screens.ConfirmPopup");
    }

    // The draw hook's viewport and the pixel limits in the tests repeat this size, so a change
    // here has to be made there too.
    HeadlessOptions HostOptions() const override { return {.width = 1280, .height = 720}; }

    void SetUp() override {
        testsupport::EngineHostTest::SetUp();
        // The base may skip the test while setting up. Nothing below is then created, and TearDown
        // has to cope with the null members.
        if (IsSkipped())
            return;
        _assets = std::make_unique<KitAssets>();
        // Both languages are loaded up front, so a test can switch between them without touching
        // the assets again.
        _localization.AddLanguage("English", _assets->Text("texts/en"), "texts/en.json");
        _localization.AddLanguage("Russian", _assets->Text("texts/ru"), "texts/ru.json");
        _fonts = std::make_unique<FontSet>(FontSet::Load(FontFiles::FindSystem()));
        // The text services are given the fonts by reference and the localization by address, so
        // both have to outlive them.
        _text = std::make_unique<TextServices>(*_fonts, &_localization);
        _text->Install(world());
        _loader = std::make_unique<SceneLoader>(world(), _assets.get());
        // The canvas object's name is the first part of the paths given to Tap, such as
        // "UiRoot/OpenShop".
        _canvas = &world().CreateUIObject("UiRoot").AddComponent<Canvas>();
        _scene = std::make_unique<SceneRenderer>(host().App().Renderer());
        host().App().SetClearColor(ToColor(Floor));
        // The hook captures `this` and uses _scene on each draw, so it has to be disconnected
        // before _scene is reset.
        _draw = host().App().AddDrawHook(
            [this](Renderer2D&) { _scene->Render(world(), {1280, 720}, nullptr, ToColor(Floor)); });
        std::filesystem::create_directories(Shots);
    }
    void TearDown() override {
        // The order matters: first the hook that uses the scene renderer, then the text textures,
        // then the scene renderer itself, and last the host whose renderer it was built on.
        _draw.Disconnect();
        if (_text)
            _text->ReleaseTextures();
        _scene.reset();
        testsupport::EngineHostTest::TearDown();
    }

    World& world() const { return host().GetWorld(); }
    Transform& Root() const { return _canvas->GetTransform(); }

    /// Builds a scene file of kit instances under the canvas.
    std::vector<SceneObject*> Build(const std::string& name, const std::string& json) {
        // The root objects come back in the order of the file's "objects" array, and tests pick
        // them by index: in ListScreen roots[1] is "Offers". Inserting an object earlier in a
        // scene shifts these indices.
        return _loader->LoadUnder(*SceneFile::Parse(name, json), Root());
    }
    /// Lets pops and layouts settle, then saves the screen as `<name>.png`.
    Image Shoot(const std::string& name) {
        // No frame runs between saving and capturing, so the file and the returned image show the
        // same state. Callers also count on these 30 frames to finish the opening and closing of
        // popups.
        host().Step(30);
        host().SaveScreenshot((Shots / (name + ".png")).string());
        return host().Capture();
    }
    void Clear() {
        // Counting down keeps the indices still to be visited valid even if a destroyed child
        // leaves the list at once. The canvas itself stays for the next build.
        for (int i = Root().ChildCount() - 1; i >= 0; --i)
            world().Destroy(Root().GetChild(i).Owner());
        // One frame passes without the old objects before anything new is built.
        host().Step();
    }
    SceneLoader& Loader() const { return *_loader; }
    std::shared_ptr<const Sprite> KitSprite(const std::string& name) const {
        // ResolveSprite made its untyped pointer from a Sprite, so the cast back is valid. It
        // keeps the share in the atlas, and null stays null.
        return std::static_pointer_cast<const Sprite>(_assets->ResolveSprite("ui/" + name));
    }
    Localization& Texts() { return _localization; }

private:
    runtime::ScopedTypeRegistry _registry;
    // Members are destroyed in reverse order, so the ones that borrow come after what they use:
    // the loader goes before the assets, and the text services before the fonts and the
    // localization.
    std::unique_ptr<KitAssets> _assets;
    Localization _localization;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<TextServices> _text;
    std::unique_ptr<SceneLoader> _loader;
    std::unique_ptr<SceneRenderer> _scene;
    Canvas* _canvas = nullptr;
    runtime::Connection _draw;
};

/// How many pixels of the picture differ from the bare floor.
int Drawn(const Image& image) {
    // The comparison is exact, so a pixel that is merely tinted, as under a popup's dim or at a
    // soft edge, counts as drawn just like a solid one.
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            count += image.At(x, y) != Floor;
    return count;
}

TEST_F(KitTest, EveryTemplateBuildsAndDraws) {
    for (const char* name : Templates) {
        SCOPED_TRACE(name);
        SceneObject& object = Loader().Instantiate(std::string("ui/") + name, &Root());
        // The list is given four rows, so that its picture shows how items are laid out. They go
        // under the content object, which the viewport holds.
        if (std::string_view(name) == "list")
            for (int i = 0; i < 4; ++i)
                Loader().Instantiate("ui/list_item", object.GetTransform().Find("Viewport/Content"));
        // A low limit, about 0.16% of the 921,600 pixels, because it has to hold for small
        // templates such as the badge as well as for a whole popup. It tells a drawn template from
        // an empty screen and says nothing about its looks.
        EXPECT_GT(Drawn(Shoot(std::string("template_") + name)), 1500);
        // Without this the next template would be drawn over this one and could pass on its
        // pixels.
        Clear();
    }
}

// A settings window over the shop's counters: popup, toggles, a bar, the three buttons and the
// counters with a badge.
const char* const SettingsScreen = R"({"objects": [
  {"template": "ui/currency", "name": "Coins", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [150, -50]},
   "overrides": {"Amount/Ui.Label/text": "12 450"}},
  {"template": "ui/currency", "name": "Gems", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [400, -50]},
   "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/gem"}, "Amount/Ui.Label/text": "85"}},
  {"template": "ui/currency", "name": "Hearts", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [650, -50]},
   "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/heart"}, "Amount/Ui.Label/text": "5"}},
  {"template": "ui/button_sky", "name": "Shop", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [200, 90], "anchoredPosition": [-130, -56]},
   "children": [{"template": "ui/badge", "name": "Badge", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-14, -10]},
                 "overrides": {"Count/Ui.Label/text": "3"}}]},
  {"template": "ui/popup", "name": "Settings",
   "overrides": {"Window/Ribbon/Title/Ui.LocalizedLabel/term": "Kit/Settings"},
   "children": []},
  {"name": "Rows", "rect": {"sizeDelta": [620, 300], "anchoredPosition": [0, -10]},
   "children": [
     {"name": "SoundLabel", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [300, 60], "anchoredPosition": [20, -40]},
      "components": [{"type": "Ui.Label", "color": "#5B3A29", "bold": true, "fontSize": 36, "autoSize": true, "maxSize": 36, "alignment": "MiddleLeft", "wordWrap": false},
                     {"type": "Ui.LocalizedLabel", "term": "Kit/Sound"}]},
     {"template": "ui/toggle", "name": "Sound", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-80, -40]}},
     {"name": "MusicLabel", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [300, 60], "anchoredPosition": [20, -124]},
      "components": [{"type": "Ui.Label", "color": "#5B3A29", "bold": true, "fontSize": 36, "autoSize": true, "maxSize": 36, "alignment": "MiddleLeft", "wordWrap": false},
                     {"type": "Ui.LocalizedLabel", "term": "Kit/Music"}]},
     {"template": "ui/toggle", "name": "Music", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "anchoredPosition": [-80, -124]},
      "overrides": {"Ui.Toggle/isOn": false}},
     {"template": "ui/bar", "name": "Progress", "rect": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [580, 44], "anchoredPosition": [0, -196]},
      "overrides": {"Fill/rect": {"anchorMax": [0.7, 1]}, "Label/Ui.Label/text": "7/10"}},
     {"template": "ui/button_coral", "name": "Cancel", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [250, 100], "anchoredPosition": [-140, 20]}},
     {"template": "ui/button", "name": "Continue", "rect": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [250, 100], "anchoredPosition": [140, 20]},
      "overrides": {"Content/Label/Ui.LocalizedLabel/term": "Kit/Continue"}}
   ]}
]})";

// Every colour and state of the controls side by side.
const char* const Sheet = R"({"objects": [
  {"template": "ui/button", "name": "Leaf", "rect": {"anchoredPosition": [-480, 250]}},
  {"template": "ui/button", "name": "LeafPressed", "rect": {"anchoredPosition": [-480, 130]},
   "overrides": {"Content/Background/Ui.Image/sprite": {"sprite": "ui/button_pressed_leaf"}, "Content/Label/rect": {"anchoredPosition": [0, 3]}}},
  {"template": "ui/button_coral", "name": "Coral", "rect": {"anchoredPosition": [-200, 250]}},
  {"template": "ui/button_coral", "name": "CoralPressed", "rect": {"anchoredPosition": [-200, 130]},
   "overrides": {"Content/Background/Ui.Image/sprite": {"sprite": "ui/button_pressed_coral"}, "Content/Label/rect": {"anchoredPosition": [0, 3]}}},
  {"template": "ui/button_sky", "name": "Sky", "rect": {"anchoredPosition": [80, 250]}},
  {"template": "ui/button_sky", "name": "SkyPressed", "rect": {"anchoredPosition": [80, 130]},
   "overrides": {"Content/Background/Ui.Image/sprite": {"sprite": "ui/button_pressed_sky"}, "Content/Label/rect": {"anchoredPosition": [0, 3]}}},
  {"template": "ui/button_coins", "name": "Coins", "rect": {"anchoredPosition": [360, 250]}},
  {"template": "ui/button_coins", "name": "CoinsPressed", "rect": {"anchoredPosition": [360, 130]},
   "overrides": {"Content/Background/Ui.Image/sprite": {"sprite": "ui/button_pressed_coins"}, "Content/Label/rect": {"anchoredPosition": [0, 3]}}},
  {"template": "ui/button", "name": "Disabled", "rect": {"anchoredPosition": [-480, 10]},
   "overrides": {"Ui.Button/interactable": false, "Content/Background/Ui.Image/sprite": {"sprite": "ui/button_grey"},
                 "Content/Label/Ui.Label/outlineColor": "#8C8076", "Content/Label/Ui.LocalizedLabel/term": "Kit/Locked"}},
  {"template": "ui/close", "name": "Close", "rect": {"anchoredPosition": [-260, 10]}},
  {"template": "ui/toggle", "name": "On", "rect": {"anchoredPosition": [-120, 10]}},
  {"template": "ui/toggle", "name": "Off", "rect": {"anchoredPosition": [40, 10]}, "overrides": {"Ui.Toggle/isOn": false}},
  {"template": "ui/badge", "name": "One", "rect": {"anchoredPosition": [170, 10]}},
  {"template": "ui/badge", "name": "Many", "rect": {"sizeDelta": [64, 48], "anchoredPosition": [250, 10]}, "overrides": {"Count/Ui.Label/text": "99+"}},
  {"template": "ui/currency", "name": "Gold", "rect": {"anchoredPosition": [440, 10]}, "overrides": {"Amount/Ui.Label/text": "1 250"}},
  {"template": "ui/bar", "name": "BarLeaf", "rect": {"anchoredPosition": [-380, -110]}, "overrides": {"Fill/rect": {"anchorMax": [0.25, 1]}, "Label/Ui.Label/text": "1/4"}},
  {"template": "ui/bar", "name": "BarCoins", "rect": {"anchoredPosition": [20, -110]},
   "overrides": {"Fill/Ui.Image/sprite": {"sprite": "ui/bar_fill_coins"}, "Fill/rect": {"anchorMax": [0.6, 1]}, "Label/Ui.Label/text": "600/1000"}},
  {"template": "ui/bar", "name": "BarSky", "rect": {"anchoredPosition": [-380, -190]},
   "overrides": {"Fill/Ui.Image/sprite": {"sprite": "ui/bar_fill_sky"}, "Fill/rect": {"anchorMax": [1, 1]}, "Label/Ui.Label/text": "5/5"}},
  {"template": "ui/bar", "name": "BarHearts", "rect": {"anchoredPosition": [20, -190]},
   "overrides": {"Fill/Ui.Image/sprite": {"sprite": "ui/bar_fill_hearts"}, "Fill/rect": {"anchorMax": [0.06, 1]}, "Label/Ui.Label/text": ""}},
  {"template": "ui/currency", "name": "Gems", "rect": {"anchoredPosition": [440, -110]}, "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/gem"}, "Amount/Ui.Label/text": "320"}},
  {"template": "ui/currency", "name": "Hearts", "rect": {"anchoredPosition": [440, -190]}, "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/heart"}, "Amount/Ui.Label/text": "5"}},
  {"template": "ui/list_item", "name": "Row", "rect": {"anchoredPosition": [-300, -290]}, "overrides": {"Title/Ui.Label/text": "Bag of coins"}},
  {"template": "ui/list_item", "name": "DoneRow", "rect": {"anchoredPosition": [310, -290]},
   "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/heart"}, "Title/Ui.Label/text": "Five hearts", "Action/active": false, "Done/active": true}}
]})";

// A shop window: a popup with a scrolling list of offers.
const char* const ListScreen = R"({"objects": [
  {"template": "ui/popup", "name": "Bank", "overrides": {"Window/Ribbon/Title/Ui.LocalizedLabel/term": "Kit/Buy",
                                                         "Window/Ribbon/Ui.Image/sprite": {"sprite": "ui/ribbon_leaf"},
                                                         "Window/Ribbon/Title/Ui.Label/outlineColor": "#2F7A3A"}},
  {"template": "ui/list", "name": "Offers", "rect": {"sizeDelta": [640, 330], "anchoredPosition": [0, -30]}}
]})";

// One row of the shop list. The icon is an atlas name without "ui/", which KitSprite adds, and a
// done offer shows its mark instead of its button.
struct Offer {
    const char* icon;
    const char* english;
    const char* russian;
    bool done;
};

TEST_F(KitTest, ScreensAssembledFromTheKitFitInEnglishAndRussian) {
    const Offer offers[] = {{"coin", "A handful of coins", "Горсть монет", false},
                            {"gem", "Pouch of gems", "Мешочек самоцветов", false},
                            {"heart", "Full hearts", "Полные сердца", true},
                            {"coin", "Chest of coins", "Сундук монет", false},
                            {"gem", "Crate of gems", "Ящик самоцветов", false}};
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        // The language is set before the screens are built, and each pass builds them afresh, so
        // no label is carried over from the other language.
        Texts().SetCurrentLanguage(language);
        const bool english = std::string(language) == "English";
        const std::string suffix = english ? "_en" : "_ru";

        Build("settings.json", SettingsScreen);
        Image settings = Shoot("kit_settings" + suffix);
        // Half the screen is 460,800 pixels, more than the window alone is expected to fill. The
        // dim has to change the floor around it too.
        EXPECT_GT(Drawn(settings), 1280 * 720 / 2) << "the dim covers the shop";
        Clear();

        // This sheet is for looking at: it has no pixel check, and the test asks just that it
        // builds and can be saved.
        Build("sheet.json", Sheet);
        Shoot("kit_controls" + suffix);
        Clear();

        auto roots = Build("bank.json", ListScreen);
        // roots[1] is "Offers", the second object of ListScreen. Its rows are added from code,
        // because the scene holds just the empty list.
        Transform* content = roots[1]->GetTransform().Find("Viewport/Content");
        ASSERT_NE(content, nullptr);
        for (const Offer& offer : offers) {
            SceneObject& item = Loader().Instantiate("ui/list_item", content);
            // These titles come from the table and not from a localization term, so the language
            // has to be chosen by hand here.
            item.GetTransform().Find("Title")->Owner().GetComponent<Label>()->SetText(
                english ? offer.english : offer.russian);
            item.GetTransform().Find("Icon")->Owner().GetComponent<UiImage>()->SetSprite(
                KitSprite(offer.icon));
            if (offer.done) {
                // The button and the mark are swapped by activity: one is hidden as the other is
                // shown, the same change that "DoneRow" in the sheet makes through overrides.
                item.GetTransform().Find("Action")->Owner().SetActive(false);
                item.GetTransform().Find("Done")->Owner().SetActive(true);
            }
        }
        Shoot("kit_list" + suffix);
        // The layout stacked the rows from the top of the content and the content grew to hold them.
        auto* rect = dynamic_cast<RectTransform*>(content);
        // The factor 5 is the number of offers and must follow the table. The product, 520, is
        // well above the height of 330 that the scene gives the list, so the content must have
        // outgrown it.
        EXPECT_GT(rect->GetRect().height, 5 * 104.0f);
        Clear();
    }
}

// The shop's counters with a button that opens the shop; buying a chest there asks for a
// confirmation. Both windows are the kit's popup, hidden until shown.
const char* const PopupScreens = R"({"objects": [
  {"template": "ui/currency", "name": "Coins", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [150, -50]},
   "overrides": {"Amount/Ui.Label/text": "12 450"}},
  {"template": "ui/button_sky", "name": "OpenShop", "rect": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [200, 90], "anchoredPosition": [-130, -56]},
   "overrides": {"Content/Label/Ui.LocalizedLabel/term": "Kit/Shop"}},
  {"template": "ui/popup", "name": "Shop", "active": false,
   "overrides": {"Ui.AnimatedView/startVisible": false, "Window/Ribbon/Title/Ui.LocalizedLabel/term": "Kit/Shop",
                 "Window/Ribbon/Ui.Image/sprite": {"sprite": "ui/ribbon_leaf"}, "Window/Ribbon/Title/Ui.Label/outlineColor": "#2F7A3A"},
   "children": [
     {"template": "ui/list_item", "name": "Coins", "rect": {"anchoredPosition": [0, 100]},
      "overrides": {"Title/Ui.Label/text": "Bag of coins"}},
     {"template": "ui/list_item", "name": "Chest", "rect": {"anchoredPosition": [0, -16]},
      "overrides": {"Title/Ui.Label/text": "Chest of coins"}},
     {"template": "ui/list_item", "name": "Gems", "rect": {"anchoredPosition": [0, -132]},
      "overrides": {"Icon/Ui.Image/sprite": {"sprite": "ui/gem"}, "Title/Ui.Label/text": "Pouch of gems"}}]},
  {"template": "ui/popup", "name": "Confirm", "active": false,
   "overrides": {"Ui.AnimatedView/startVisible": false, "Window/rect": {"sizeDelta": [640, 380], "anchoredPosition": [0, -16]},
                 "Window/Ribbon/Title/Ui.LocalizedLabel/term": "Kit/Buy"},
   "children": [
     {"name": "Question", "rect": {"sizeDelta": [560, 120], "anchoredPosition": [0, 10]},
      "components": [{"type": "Ui.Label", "color": "#5B3A29", "bold": true, "fontSize": 36, "autoSize": true, "maxSize": 36,
                      "alignment": "MiddleCenter", "text": "Spend 100 coins on a chest?"}]},
     {"template": "ui/button_coral", "name": "Ok", "rect": {"sizeDelta": [220, 96], "anchoredPosition": [0, -120]},
      "overrides": {"Content/Label/Ui.LocalizedLabel/term": "Kit/Ok"}}]}
]})";

// Two popups stacked through taps on the screen (SDL mouse events, the event system, the buttons), with
// the game's time stopped, closed by a close button and by the back key.
TEST_F(KitTest, TwoPopupsOfTheKitStackThroughTapsAndCloseWithTheBackKey) {
    namespace SM = ui::ScreenManagerExtensions;
    using ui::testing::ConfirmPopup;
    using ui::testing::PopupMediator;
    using ui::testing::ShopPopup;
    // With the world's time stopped, the popups still have to open and close, as they would over a
    // paused game. The check of time at the end proves that the clock never moved.
    world().GetTime().timeScale = 0;
    // The event system reads the host's own input, the same one the screen manager gets for the
    // back key. With the raycaster on the canvas, a tap can find the button under it.
    world().CreateObject("EventSystem").AddComponent<EventSystem>().SetInputSource(&host().GetInput());
    Root().Owner().AddComponent<GraphicRaycaster>();
    ui::ScreenManager manager(host().App().Scheduler(), host().GetInput());
    manager.SetCanGoBack([] { return true; });
    // The manager is driven once per frame from the Tick phase. The hook holds it by reference, so
    // it must be disconnected before the manager goes out of scope.
    auto tick = host().App().AddHook(FramePhase::Tick, [&] { manager.Tick(); });

    auto roots = Build("popups.json", PopupScreens);
    // In PopupScreens the counter and the shop button come first, so the two popups are roots[2]
    // and roots[3]. They start inactive, yet their components can already be fetched.
    auto* shopView = roots[2]->GetComponent<ui::UIPopupView>();
    auto* confirmView = roots[3]->GetComponent<ui::UIPopupView>();
    ASSERT_NE(shopView, nullptr);
    ASSERT_NE(confirmView, nullptr);
    // Each screen wraps a mediator, which wraps the view built from the scene. Both are given the
    // manager and registered before a tap can ask for them by type.
    auto shop = std::make_shared<ShopPopup>(std::make_shared<PopupMediator>(shopView));
    auto confirm = std::make_shared<ConfirmPopup>(std::make_shared<PopupMediator>(confirmView));
    shop->SetScreenManager(manager);
    confirm->SetScreenManager(manager);
    manager.Register(shop);
    manager.Register(confirm);
    // Ties a button, found by its path under the canvas, to the screen type it opens. The inner
    // lambda uses just the manager, and the connection is returned so that the test can hold on to
    // it.
    const auto opens = [&]<typename Screen>(const char* button) {
        auto* b = Root().Find(button)->Owner().GetComponent<Button>();
        return b->onClick.Subscribe([&] { (void)SM::ShowAsync<Screen>(manager); });
    };
    // A lambda's template parameter that no argument can reveal has to be given through operator()
    // by name.
    auto openShop = opens.template operator()<ShopPopup>("OpenShop");
    auto openConfirm = opens.template operator()<ConfirmPopup>("Shop/Chest/Action");
    Shoot("popups-0-floor");

    host().Tap("UiRoot/OpenShop");
    // The popup is on the stack straight after the tap, while its state is checked later, once the
    // frames run by Shoot have let it finish opening.
    EXPECT_TRUE(SM::IsOnTop<ShopPopup>(manager));
    Image shopShot = Shoot("popups-1-shop");
    EXPECT_EQ(shop->State(), ui::ScreenState::Visible);
    EXPECT_GT(Drawn(shopShot), 1280 * 720 / 2) << "the dim covers the floor";

    // This button sits inside the shop popup, so the tap also shows that an open popup takes
    // input.
    host().Tap("UiRoot/Shop/Chest/Action");
    Shoot("popups-2-stacked");
    // The stack is printed from the bottom up: the confirmation comes last and is on top.
    EXPECT_EQ(manager.ToString(), "[stack=ShopPopup,ConfirmPopup]");
    EXPECT_EQ(confirm->State(), ui::ScreenState::Visible);

    host().Tap("UiRoot/Confirm/Window/Close"); // the kit's close button goes back
    EXPECT_EQ(manager.ToString(), "[stack=ShopPopup]");
    // The stack is already shorter, but the view hides over some frames and is deactivated at the
    // end of them.
    host().Step(30);
    EXPECT_FALSE(confirmView->Owner().ActiveSelf());

    // Opened a second time, so that the back key has two popups to work through. It also shows
    // that a closed screen can be shown again.
    host().Tap("UiRoot/Shop/Chest/Action");
    host().Step(30);
    ASSERT_EQ(manager.Stack().size(), 2u);
    host().PressKey(Key::Escape); // one press closes the top popup only
    // Two frames are enough for the stack to change. The hiding itself gets its time from the
    // Shoot that follows, before the view is checked.
    host().Step(2);
    EXPECT_EQ(manager.ToString(), "[stack=ShopPopup]");
    Shoot("popups-3-back");
    EXPECT_FALSE(confirmView->Owner().ActiveSelf());
    host().PressKey(Key::Escape);
    Image closed = Shoot("popups-4-closed");
    EXPECT_EQ(manager.ToString(), "[stack=]");
    EXPECT_EQ(shop->State(), ui::ScreenState::Hidden);
    EXPECT_FALSE(shopView->Owner().ActiveSelf());
    // A quarter of the screen is 230,400 pixels. With both popups gone, just the coin counter and
    // the shop button are left, so a dim that stayed behind would fail this.
    EXPECT_LT(Drawn(closed), 1280 * 720 / 4) << "the floor shows again";
    EXPECT_EQ(world().GetTime().time, 0.0);
    tick.Disconnect();
    Clear();
}

} // namespace

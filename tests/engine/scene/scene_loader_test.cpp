/*
 * Loads scene and template JSON into a live world and checks the objects, field values, references
 * and wake order that result. The test behaviours write to a shared log when they wake, so a test
 * can tell both the order of waking and what a behaviour could already see at that moment. The
 * fixture registers these classes by name, supplies templates and sprites from in-memory maps and
 * hands both to the loader. The other tests clone loaded objects, compare error messages word for
 * word, and drive asynchronous scene loads by ticking a frame scheduler by hand.
 */
#include "engine/math/color.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/clone.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

// Holds the Awake entries in the order they happen. It outlives a single test, so the fixture's
// constructor empties it.
std::vector<std::string> g_log;

struct TestSprite {
    std::string name;
};

enum class Mode { Plain, Fancy };

class Label : public Behaviour {
public:
    std::string _text;
    Color _color;
    int _size = 0;

protected:
    // The text is read while waking, so the entry also proves that fields and overrides were set
    // before Awake ran.
    void Awake() override { g_log.push_back(GetTransform().Path() + " label " + _text); }
};

class Button : public Behaviour {
public:
    Ref<Label> _label;
    Ref<SceneObject> _target;
    std::shared_ptr<const TestSprite> _icon;
    Vector2 _offset;
    Quaternion _tilt;
    Mode _mode = Mode::Plain;

protected:
    void Awake() override {
        // Reads the label through the reference, so "Menu/Play button Play" can only be logged if
        // the reference was linked and the label's override applied before the button woke. An
        // empty reference logs "-" instead.
        g_log.push_back(GetTransform().Path() + " button " + (_label ? _label->_text : std::string("-")));
    }
};

// A plain value type with a reference inside. In a list it makes the loader and the cloner look
// for references below the top level of a component's fields.
struct Slot {
    Ref<Button> button;
    int weight = 0;
};

class Panel : public Behaviour {
public:
    Ref<Button> _first;
    std::vector<Ref<Button>> _buttons;
    std::vector<Slot> _slots;
    // Holds the parsed template itself rather than an object built from it, so it can be
    // instantiated later and more than once.
    std::shared_ptr<const SceneFile> _itemTemplate;
    Ref<Transform> _self;

protected:
    void Awake() override {
        g_log.push_back(GetTransform().Path() + " panel " + std::to_string(_buttons.size()));
    }
};

// Deliberately left out of the fixture's registrations, so that cloning meets a component whose
// type the registry does not know.
class Unlisted : public Behaviour {};

class Assets final : public ISceneAssetResolver {
public:
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string first.
    std::map<std::string, std::string, std::less<>> templates;
    std::map<std::string, std::shared_ptr<const TestSprite>, std::less<>> sprites;

    // An unknown name gives null rather than an exception. The loader turns that into its own
    // message, such as "no sprite 'ui/none'", with the file, object and field in it.
    std::shared_ptr<const void> ResolveSprite(std::string_view name) override {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second;
    }
    // Parses the stored text again on each call, so a test can add or change a template up to the
    // moment it is used. The name passed to Parse is the one that SceneFile::Name returns and that
    // error messages start with.
    std::shared_ptr<const SceneFile> ResolveTemplate(std::string_view name) override {
        auto it = templates.find(name);
        return it == templates.end() ? nullptr : SceneFile::Parse(std::string(name), it->second);
    }
};

// The reference is written with the template's own root name, "Button/Label". It has to keep
// working when an instance has another name, as both uses in kMenu do. The three numbers of _tilt
// are Euler angles in degrees, not quaternion parts.
const char* kButton = R"({
  "name": "Button", "layer": 5,
  "rect": {"sizeDelta": [200, 60]},
  "components": [{"type": "Test.Button", "_label": {"ref": "Button/Label"}, "_icon": {"sprite": "ui/star"},
                  "_offset": [1, 2], "_tilt": [0, 0, 90], "_mode": "Fancy"}],
  "children": [
    {"name": "Label", "rect": {}, "components": [{"type": "Test.Label", "_text": "?", "_size": 24}]},
    {"name": "Icon", "rect": {}}
  ]
})";

// Play refers to Quit, which stands later in the text, so references can only be resolved once all
// the objects exist. An override key is a path inside the template: "Label/Test.Label/_text" is
// child, component and field, "Test.Button/_target" starts at the instance's root, and
// "Icon/active" sets a property of the object itself. In _buttons the component is not named and
// follows from the field's type, while _first names it.
const char* kMenu = R"({"objects": [
  {"name": "Menu", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
   "components": [{"type": "Test.Panel",
                   "_first": {"ref": "Menu/Play", "component": "Test.Button"},
                   "_buttons": [{"ref": "Menu/Play"}, {"ref": "Menu/Quit"}],
                   "_slots": [{"button": {"ref": "Menu/Quit"}, "weight": 3}],
                   "_itemTemplate": {"template": "ui/button"},
                   "_self": {"ref": "Menu"}}],
   "children": [
     {"template": "ui/button", "name": "Play", "rect": {"anchoredPosition": [0, 50]},
      "overrides": {"Label/Test.Label/_text": "Play", "Test.Button/_target": {"ref": "Menu/Quit"}}},
     {"template": "ui/button", "name": "Quit",
      "overrides": {"Label/Test.Label/_text": "Quit", "Label/Test.Label/_color": "#FF0000", "Icon/active": false}}
   ]}
]})";

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // The engine's types go in first because the test classes build on them, with Behaviour as
        // base and Color, Vector2 and Quaternion as fields.
        RegisterTypes(*registry);
        auto m = registry->Module("Test");
        // The attribute marks the type as a sprite asset, which is how a field pointing to it can
        // be given as {"sprite": "ui/star"}.
        m.Struct<TestSprite>("Test.Sprite").Attr<SpriteAssetAttribute>();
        m.Enum<Mode>("Test.Mode").Value("Plain", Mode::Plain).Value("Fancy", Mode::Fancy);
        m.Class<Label>("Test.Label")
            .Base<Behaviour>()
            .Field("_text", &Label::_text)
            .Field("_color", &Label::_color)
            .Field("_size", &Label::_size);
        m.Class<Button>("Test.Button")
            .Base<Behaviour>()
            .Field("_label", &Button::_label)
            .Field("_target", &Button::_target)
            .Field("_icon", &Button::_icon)
            .Field("_offset", &Button::_offset)
            .Field("_tilt", &Button::_tilt)
            .Field("_mode", &Button::_mode);
        m.Struct<Slot>("Test.Slot").Field("button", &Slot::button).Field("weight", &Slot::weight);
        m.Class<Panel>("Test.Panel")
            .Base<Behaviour>()
            .Field("_first", &Panel::_first)
            .Field("_buttons", &Panel::_buttons)
            .Field("_slots", &Panel::_slots)
            .Field("_itemTemplate", &Panel::_itemTemplate)
            .Field("_self", &Panel::_self);
        assets.templates["ui/button"] = kButton;
        assets.sprites["ui/star"] = std::make_shared<TestSprite>(TestSprite{"star"});
        g_log.clear();
    }

    // kMenu has a single root, so front() is the Menu object. The world owns it, and the reference
    // is good only while the object lives.
    SceneObject& LoadMenu() { return *loader.Load("scenes/menu.json", kMenu).front(); }

    // Members are built in this order and destroyed in reverse. The loader takes the world, the
    // assets and the scheduler, so it must stay below them. The types are registered in the
    // constructor's body, after the loader exists, so they have to be in place by the first Load
    // and not before.
    runtime::ScopedTypeRegistry registry;
    World world;
    Assets assets;
    runtime::FrameScheduler frames;
    SceneLoader loader{world, &assets, &frames};
};

// Covers one template placed twice: each instance gets its own copy of the children, its own
// overrides and references to its own parts.
TEST_F(SceneLoaderTest, ATemplateUsedTwiceTakesItsOverridesAndReferencesStayInsideEachUse) {
    auto& menu = LoadMenu();
    auto* play = world.Find("Menu/Play");
    auto* quit = world.Find("Menu/Quit");
    ASSERT_TRUE(play && quit);
    auto* playButton = play->GetComponent<Button>();
    auto* quitButton = quit->GetComponent<Button>();
    ASSERT_TRUE(playButton && quitButton);

    // Both references come from the same text, "Button/Label", yet each must end at the label of
    // its own instance.
    EXPECT_EQ(playButton->_label.Get(), world.Find("Menu/Play/Label")->GetComponent<Label>());
    EXPECT_EQ(quitButton->_label.Get(), world.Find("Menu/Quit/Label")->GetComponent<Label>());
    EXPECT_EQ(playButton->_label->_text, "Play");
    EXPECT_EQ(quitButton->_label->_text, "Quit");
    // Neither use overrides the size, so the template's 24 remains.
    EXPECT_EQ(playButton->_label->_size, 24);
    // "#FF0000" has no alpha digits, and the colour comes out fully opaque with alpha 1.
    EXPECT_EQ(quitButton->_label->_color, (Color{1, 0, 0, 1}));
    // No colour is given for Play, so the field keeps its default. It also shows that Quit's
    // override did not leak into the other instance.
    EXPECT_EQ(playButton->_label->_color, Color());
    EXPECT_EQ(playButton->_target.Get(), quit);
    EXPECT_FALSE(quitButton->_target);
    EXPECT_FALSE(world.Find("Menu/Quit/Icon")->ActiveSelf());
    EXPECT_TRUE(world.Find("Menu/Play/Icon")->ActiveSelf());

    // Values through the converters, and the instance's own placement over the template's.
    EXPECT_EQ(playButton->_icon->name, "star");
    EXPECT_EQ(playButton->_offset, (Vector2{1, 2}));
    // Compared with a tolerance because the angle goes to a quaternion and back, which costs some
    // precision.
    EXPECT_NEAR(playButton->_tilt.EulerAngles().z, 90, 1e-3);
    EXPECT_EQ(playButton->_mode, Mode::Fancy);
    EXPECT_EQ(play->Layer(), 5);
    // The instance's "rect" gives only anchoredPosition. The two are merged key by key, so the
    // template's sizeDelta of 200 by 60 survives.
    EXPECT_EQ(play->GetRectTransform()->SizeDelta(), (Vector2{200, 60}));
    EXPECT_EQ(play->GetRectTransform()->AnchoredPosition(), (Vector2{0, 50}));
    EXPECT_EQ(quit->GetRectTransform()->AnchoredPosition(), (Vector2{0, 0}));

    auto* panel = menu.GetComponent<Panel>();
    EXPECT_EQ(panel->_first.Get(), playButton);
    ASSERT_EQ(panel->_buttons.size(), 2u);
    EXPECT_EQ(panel->_buttons[0].Get(), playButton);
    EXPECT_EQ(panel->_buttons[1].Get(), quitButton);
    ASSERT_EQ(panel->_slots.size(), 1u);
    EXPECT_EQ(panel->_slots[0].button.Get(), quitButton);
    EXPECT_EQ(panel->_slots[0].weight, 3);
    // The reference names an object, but the field wants a Transform, so it ends at that object's
    // transform.
    EXPECT_EQ(panel->_self.Get(), &menu.GetTransform());
    ASSERT_TRUE(panel->_itemTemplate);
    EXPECT_EQ(panel->_itemTemplate->Name(), "ui/button");

    // A template field instantiates later, under any parent.
    auto& item = loader.Instantiate(*panel->_itemTemplate, &menu.GetTransform());
    // Without an instance name or overrides, the object keeps the template's name "Button" and the
    // label keeps its "?".
    EXPECT_EQ(item.GetTransform().Path(), "Menu/Button");
    EXPECT_EQ(item.GetComponent<Button>()->_label->_text, "?");
}

// Parents wake before their children, and one child's whole subtree wakes before the next sibling.
// "Menu panel 2" comes first and already counts both buttons, so waking starts only after the
// references of the whole file are linked.
TEST_F(SceneLoaderTest, BehavioursWakeAfterTheWholeFileIsBuiltInHierarchyOrder) {
    LoadMenu();
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"Menu panel 2", "Menu/Play button Play", "Menu/Play/Label label Play",
                                        "Menu/Quit button Quit", "Menu/Quit/Label label Quit"}));
    EXPECT_TRUE(world.Find("Menu")->ActiveInHierarchy());
}

// Being inactive belongs to the object and puts off Awake, while being disabled belongs to the
// behaviour and does not.
TEST_F(SceneLoaderTest, AnInactiveRootSleepsUntilActivatedWhileADisabledBehaviourStillWakes) {
    loader.Load("t.json",
                R"({"name": "A", "active": false, "components": [{"type": "Test.Label", "_text": "a"}]})");
    loader.Load("u.json", R"({"name": "B", "components": [{"type": "Test.Label", "enabled": false}]})");
    EXPECT_FALSE(world.Find("A")->ActiveSelf());
    EXPECT_FALSE(world.Find("B")->GetComponent<Label>()->Enabled());
    EXPECT_EQ(g_log, std::vector<std::string>{"B label "});
    // Activation wakes the label at once, with no frame run in between.
    world.Find("A")->SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"B label ", "A label a"}));
}

// A reference to something inside the cloned tree moves to the copy, while one that points outside
// stays as it is. The same field, _target, is tested both ways below.
TEST_F(SceneLoaderTest, CloningRemapsReferencesIntoTheCopyAndKeepsOutsideOnes) {
    auto& menu = LoadMenu();
    auto* play = world.Find("Menu/Play");
    auto* quit = world.Find("Menu/Quit");
    // Drops the entries from loading, so that the log compared below holds only what the copy
    // wrote.
    g_log.clear();

    auto& copy = Instantiate(*play, &menu.GetTransform());
    // The copy is appended after Play at 0 and Quit at 1.
    EXPECT_EQ(copy.GetTransform().GetSiblingIndex(), 2);
    auto* button = copy.GetComponent<Button>();
    auto* label = copy.GetTransform().Find("Label")->Owner().GetComponent<Label>();
    ASSERT_TRUE(button && label);
    EXPECT_EQ(button->_label.Get(), label); // inside: the copy's own label
    EXPECT_EQ(button->_target.Get(), quit); // outside: kept
    EXPECT_EQ(label->_text, "Play");
    EXPECT_EQ(button->_icon, play->GetComponent<Button>()->_icon); // shared asset
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetRectTransform()->AnchoredPosition(), (Vector2{0, 50}));
    // The copy keeps its source's name, so two children now share the path "Menu/Play". That is
    // why the test reaches the copy through the returned reference and not through world.Find.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Menu/Play button Play", "Menu/Play/Label label Play"}));

    // A whole tree: lists and value-type members remap too.
    auto& menuCopy = Instantiate(menu);
    auto* panel = menuCopy.GetComponent<Panel>();
    auto* copiedQuit = menuCopy.GetTransform().Find("Quit")->Owner().GetComponent<Button>();
    ASSERT_EQ(panel->_buttons.size(), 2u);
    EXPECT_EQ(&panel->_buttons[0]->Owner(), &menuCopy.GetTransform().GetChild(0).Owner());
    EXPECT_EQ(panel->_buttons[1].Get(), copiedQuit);
    EXPECT_EQ(panel->_slots[0].button.Get(), copiedQuit);
    EXPECT_EQ(panel->_self.Get(), &menuCopy.GetTransform());
    // Quit lay outside when only Play was cloned, so _target was kept. Here Quit is part of the
    // cloned tree, so the copied Play must aim at the copied Quit.
    EXPECT_EQ(
        menuCopy.GetTransform().GetChild(0).Owner().GetComponent<Button>()->_target->GetComponent<Button>(),
        copiedQuit);
    EXPECT_FALSE(menuCopy.GetTransform().Find("Quit/Icon")->Owner().ActiveSelf());
}

// The unknown component sits on a child, so the error has to name the path of that child,
// 'Root/Child', and not the object passed to Instantiate.
TEST_F(SceneLoaderTest, CloningAnUnregisteredComponentNamesItsObjectAndMakesNothing) {
    auto& root = world.CreateObject("Root");
    world.CreateObject("Child", root.GetTransform()).AddComponent<Unlisted>();
    auto before = world.ActiveScene().Roots().size();
    try {
        Instantiate(root);
        FAIL() << "no error";
    } catch (const runtime::TypeLoadException& e) {
        EXPECT_NE(std::string(e.what()).find("'Root/Child'"), std::string::npos) << e.what();
    }
    // Counted without ending the frame, so a half-built copy waiting for its removal would show up
    // here as an extra root.
    EXPECT_EQ(world.ActiveScene().Roots().size(), before);
}

TEST_F(SceneLoaderTest, EveryMistakeNamesTheFileTheObjectAndTheField) {
    // A fraction for an integer field makes the template itself faulty. The message must then name
    // the template's file first and add where it was used, 't.json' and 'A/B'.
    assets.templates["ui/broken"] =
        R"({"name": "Broken", "components": [{"type": "Test.Label", "_size": 1.5}]})";
    // One faulty scene text and the complete message that loading it must give.
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages run from file to object path to component to field to cause, leaving out the
    // component when the mistake lies in the object itself. Where no name is available a
    // substitute appears: an unnamed instance of a missing template is shown by the template's
    // name, as in 'A/ui/none', and an object without any name as '?'.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Test.Nope"}]})",
         "t.json: object 'A', field 'type': unknown component type 'Test.Nope'"},
        {R"({"name": "A", "components": [{"type": "Test.Label", "_txt": "x"}]})",
         "t.json: object 'A', component 'Test.Label', field '_txt': unknown field"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Test.Label", "_size": "big"}]}]})",
         "t.json: object 'A/B', component 'Test.Label', field '_size': Expected Integer but found String "
         "while "
         "reading System.Int32"},
        {R"({"name": "A", "components": [{"type": "Test.Panel", "_first": {"ref": "A/Missing"}}]})",
         "t.json: object 'A', component 'Test.Panel', field '_first': no object 'A/Missing'"},
        {R"({"name": "A", "components": [{"type": "Test.Panel", "_first": {"ref": "A"}}]})",
         "t.json: object 'A', component 'Test.Panel', field '_first': object 'A' has no component of class "
         "Test.Button"},
        {R"({"name": "A", "components": [{"type": "Test.Panel", "_first": {"ref": "A", "component": "Test.Label"}}]})",
         "t.json: object 'A', component 'Test.Panel', field '_first': no component 'Test.Label' on object "
         "'A'"},
        {R"({"name": "A", "components": [{"type": "Test.Button", "_icon": {"sprite": "ui/none"}}]})",
         "t.json: object 'A', component 'Test.Button', field '_icon': no sprite 'ui/none'"},
        {R"({"name": "A", "components": [{"type": "Test.Button", "_offset": [1, 2, 3]}]})",
         "t.json: object 'A', component 'Test.Button', field '_offset': Expected an array of 2 numbers for "
         "Engine.Vector2 but found an array of 3"},
        {R"({"name": "A", "components": [{"type": "Test.Label", "_color": "pink"}]})",
         "t.json: object 'A', component 'Test.Label', field '_color': 'pink' is not a colour (\"#RRGGBB\" or "
         "\"#RRGGBBAA\")"},
        {R"({"name": "A", "transform": {"position": [1, "x", 3]}})",
         "t.json: object 'A', field 'transform.position': Expected an array of 3 numbers for Engine.Vector3 "
         "but "
         "element 1 is String"},
        {R"({"name": "A", "transform": {"size": [1, 2]}})",
         "t.json: object 'A', field 'transform.size': unknown field"},
        {R"({"name": "A", "colour": 3})", "t.json: object 'A', field 'colour': unknown field"},
        {R"({"name": "A", "children": [{"template": "ui/none"}]})",
         "t.json: object 'A/ui/none', field 'template': no template 'ui/none'"},
        {R"({"name": "A", "children": [{"template": "ui/button", "name": "B", "overrides": {"Nope/active": true}}]})",
         "t.json: object 'A/B', field 'overrides/Nope/active': no object 'Nope' in template 'ui/button'"},
        {R"({"name": "A", "children": [{"template": "ui/button", "name": "B",
             "overrides": {"Label/Test.Label/_txt": "x"}}]})",
         "t.json: object 'A/B/Label', component 'Test.Label', field '_txt': unknown field"},
        {R"({"name": "A", "children": [{"template": "ui/broken", "name": "B"}]})",
         "ui/broken: object 'Broken', component 'Test.Label', field '_size': Expected Integer but found "
         "Float while "
         "reading System.Int32 (in the template used by t.json, object 'A/B')"},
        {R"({"name": "A", "components": [{"type": "Engine.Transform"}]})",
         "t.json: object 'A', field 'type': the transform is given as \"transform\" or \"rect\", not as a "
         "component"},
        {R"({"components": []})", "t.json: object '?', field 'name': every object needs a non-empty name"},
    };
    for (const auto& c : cases) {
        // Prints the JSON text with a failure, which tells the cases of the loop apart.
        SCOPED_TRACE(c.text);
        try {
            // The cases share one world and no frame ends between them, so a failed load must not
            // influence the next one.
            loader.Load("t.json", c.text);
            ADD_FAILURE() << "no error";
        } catch (const SceneFileException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // Nothing of the failed builds woke, and it is all gone once the frame ends.
    EXPECT_EQ(g_log, std::vector<std::string>{});
    world.EndFrame();
    EXPECT_TRUE(world.ActiveScene().Roots().empty());
}

TEST_F(SceneLoaderTest, MalformedTextNamesTheFileAndLine) {
    try {
        loader.Load("ui/popup.json", "{\n  \"name\": \"A\",\n  \"layer\": \n}");
        FAIL() << "no error";
    } catch (const runtime::JsonException& e) {
        std::string message = e.what();
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // starts-with test.
        EXPECT_EQ(message.rfind("ui/popup.json: ", 0), 0u) << message;
        EXPECT_NE(message.find("line 4"), std::string::npos) << message;
    }
}

TEST_F(SceneLoaderTest, NestedTemplatesKeepEachFilesNamesAndTakeOuterOverridesLast) {
    // The popup refers to its button as "Popup/Close", in its own names. The scene below renames
    // both parts to "Confirm" and "Ok", and the reference must still hold.
    assets.templates["ui/popup"] = R"({"name": "Popup", "rect": {},
      "components": [{"type": "Test.Panel", "_first": {"ref": "Popup/Close"}}],
      "children": [{"template": "ui/button", "name": "Close", "overrides": {"Label/Test.Label/_text": "Close"}}]})";
    // Override keys use the names inside the template, so "Close/Label/..." works even though the
    // same block renames Close to "Ok". The added child Extra belongs to the scene file and
    // therefore refers to the final path, "Shop/Confirm/Ok".
    loader.Load("scenes/shop.json", R"({"objects": [{"name": "Shop", "rect": {}, "children": [
      {"template": "ui/popup", "name": "Confirm",
       "overrides": {"Close/Label/Test.Label/_text": "OK", "Close/name": "Ok"},
       "children": [{"name": "Extra", "components": [{"type": "Test.Panel", "_first": {"ref": "Shop/Confirm/Ok"}}]}]}
    ]}]})");
    auto* ok = world.Find("Shop/Confirm/Ok");
    ASSERT_NE(ok, nullptr);
    auto* button = ok->GetComponent<Button>();
    // Three files set this text in turn: "?" in the button, "Close" in the popup and "OK" in the
    // scene. The outermost one is applied last and wins.
    EXPECT_EQ(button->_label->_text, "OK");
    EXPECT_EQ(world.Find("Shop/Confirm")->GetComponent<Panel>()->_first.Get(), button);
    EXPECT_EQ(world.Find("Shop/Confirm/Extra")->GetComponent<Panel>()->_first.Get(), button);
}

TEST_F(SceneLoaderTest, AsyncLoadReplacesScenesKeepsSurvivorsAndAnnouncesTheScene) {
    // Scenes loaded by name come from the same resolver as templates, so their texts are put in
    // the template map.
    assets.templates["scenes/menu"] = kMenu;
    assets.templates["scenes/shop"] = R"({"objects": [{"name": "Counter"}]})";
    auto& survivor = world.CreateObject("Music");
    world.DontDestroyOnLoad(survivor);
    std::vector<std::string> loaded;
    auto connection = world.SceneLoaded.Subscribe([&](Scene& s) { loaded.push_back(s.Name()); });

    auto first = loader.LoadSceneAsync("scenes/menu");
    // The call only starts the load. It finishes when the scheduler ticks, so code that needs the
    // scene must wait for the task.
    EXPECT_FALSE(first.IsCompleted());
    frames.Tick(0, 0);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(world.ActiveScene().Name(), "scenes/menu");

    // With true the scene is added to what is loaded: Menu stays the active scene and Counter
    // appears beside it.
    auto second = loader.LoadSceneAsync("scenes/shop", true);
    frames.Tick(0, 0);
    EXPECT_EQ(world.ActiveScene().Name(), "scenes/menu");
    EXPECT_NE(world.Find("Counter"), nullptr);

    auto third = loader.LoadSceneAsync("scenes/menu");
    frames.Tick(0, 0);
    // The replaced objects are really gone only once the frame ends, so the checks come after it.
    world.EndFrame();
    EXPECT_EQ(world.FindScene("scenes/shop"), nullptr);
    EXPECT_EQ(world.Find("Counter"), nullptr);
    EXPECT_NE(world.Find("Menu/Play"), nullptr);
    EXPECT_NE(world.Find("Music"), nullptr);
    // The additive load is announced too, and the failed one further down comes after this
    // comparison.
    EXPECT_EQ(loaded, (std::vector<std::string>{"scenes/menu", "scenes/shop", "scenes/menu"}));

    auto missing = loader.LoadSceneAsync("scenes/none");
    frames.Tick(0, 0);
    // The failure is stored in the task and does not escape from Tick. It has to be asserted first
    // because std::rethrow_exception needs a non-null pointer.
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(missing.Exception()), runtime::KeyNotFoundException);
}

// Reads and writes a reference through the registry's type-erased handle functions, which deal in
// Object pointers and so must check the class at run time.
TEST_F(SceneLoaderTest, RefsAreHandleTypesOfTheRegistry) {
    auto& ref = registry->Get<Ref<Button>>();
    EXPECT_EQ(ref.Shape(), runtime::TypeShape::Handle);
    // Compares addresses, so the argument must be the very type entry the registry returns for
    // Button, not an equal one.
    EXPECT_EQ(&ref.GenericArgument(0), &registry->Get<Button>());
    auto& object = world.CreateObject("O");
    auto& button = object.AddComponent<Button>();
    Ref<Button> handle;
    EXPECT_FALSE(ref.AsHandle()->set(&handle, static_cast<Object*>(&object))); // a scene object is no button
    EXPECT_TRUE(ref.AsHandle()->set(&handle, static_cast<Object*>(&button)));
    EXPECT_EQ(handle.Get(), &button);
    EXPECT_EQ(ref.AsHandle()->get(&handle), static_cast<Object*>(&button));
    world.Destroy(object);
    world.EndFrame();
    // After the target is destroyed, the handle gives null instead of a pointer to freed memory.
    EXPECT_EQ(ref.AsHandle()->get(&handle), nullptr);
}

} // namespace
} // namespace engine

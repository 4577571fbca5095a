/*
 * Describes the tutorial's dialog tables, views and screens to the type registry, so they can be
 * found by name and their fields reached without compile-time knowledge of the types. The dialog
 * models come first and carry extra marks for stored members and for references between records.
 * Views follow with their base class and the fields to expose, and the screens and their argument
 * types close the list. Type and field names are string literals that stand apart from the C++
 * identifiers, so renaming one side leaves the other unchanged.
 */
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_marks.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/tutorial/api/dialog_models.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_black_screen.hpp"
#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "game/tutorial/api/tutorial_view_object.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "game/tutorial/views/tutorial_black_screen_view.hpp"
#include "game/tutorial/views/tutorial_dialog_view.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

using app::DataMember;
using app::DbReference;

// Covers three levels: a dialog holds entries, and each entry points to a character. Each
// DataMember mark follows the field it belongs to, so a new stored field needs its own mark right
// after it.
void RegisterDialogTables(runtime::ModuleBuilder& m) {
    m.Enum<DialogCharacterSide>("Game.Tutorial.Dialogs.DialogCharacterSide")
        .Value("Left", DialogCharacterSide::Left)
        .Value("Right", DialogCharacterSide::Right);
    // Values 1 to 12 take their names from DialogCharacterAnimationName, so names are kept in one
    // place. A thirteenth animation would stay unregistered until the loop's bound is raised, and
    // the loop relies on the numbers having no gaps.
    auto anim = m.Enum<DialogCharacterAnimation>("Game.Tutorial.Dialogs.DialogCharacterAnimation");
    for (int v = 1; v <= 12; ++v) {
        const auto value = static_cast<DialogCharacterAnimation>(v);
        anim.Value(std::string(DialogCharacterAnimationName(value)), value);
    }
    using C = DialogCharacterModel;
    // Registered as an entity with its own _id, which is what an entry's _characterId refers to.
    m.Class<C>("Game.Configs.Dialogs.DialogCharacterModel")
        .Implements<app::IDbEntity>()
        .Field("_id", &C::_id)
        .With<DataMember>()
        .Field("NameTerm", &C::NameTerm)
        .With<DataMember>()
        .Field("ViewName", &C::ViewName)
        .With<DataMember>();
    using E = DialogEntryModel;
    // Entries have no _id and are not entities; they exist inside a dialog's Items. Character is
    // not listed as a field: only _characterId is stored, and the DbReference ties the two
    // together, so its string must match the registered field name.
    m.Class<E>("Game.Configs.Dialogs.DialogEntryModel")
        .Field("_characterId", &E::_characterId)
        .With<DataMember>()
        .Field("Animation", &E::Animation)
        .With<DataMember>()
        .Field("Side", &E::Side)
        .With<DataMember>()
        .Field("TextTerm", &E::TextTerm)
        .With<DataMember>()
        .Field("ShowSingle", &E::ShowSingle)
        .With<DataMember>()
        .Attr<DbReference>(DbReference::Single("Character", &E::Character, "_characterId"));
    using D = DialogModel;
    // Items carries two marks: DataMember stores the list itself, and the nested reference leads
    // into its entries, which have Character references of their own.
    m.Class<D>("Game.Configs.Dialogs.DialogModel")
        .Implements<app::IDbEntity>()
        .Field("_id", &D::_id)
        .With<DataMember>()
        .Field("Items", &D::Items)
        .With<DataMember>()
        .Attr<DbReference>(DbReference::Nested("Items", &D::Items));
}

} // namespace

void RegisterTutorialViewTypes(runtime::ModuleBuilder& m) {
    RegisterDialogTables(m);
    // Each enumerator is listed by hand, so a direction added to the enum also needs a line here
    // to be known by name.
    m.Enum<TutorialArrowDirection>("Game.Tutorial.TutorialArrowDirection")
        .Value("Top", TutorialArrowDirection::Top)
        .Value("Down", TutorialArrowDirection::Down)
        .Value("Left", TutorialArrowDirection::Left);

    // The arrow comes as two types, a root and a view, each registered with its own fields and
    // both based on engine::Behaviour.
    m.Class<TutorialArrowRoot>("Game.Tutorial.TutorialArrowRoot")
        .Base<engine::Behaviour>()
        .Field("_arrowRoot", &TutorialArrowRoot::_arrowRoot);
    m.Class<TutorialArrowView>("Game.Tutorial.TutorialArrowView")
        .Base<engine::Behaviour>()
        .Field("_offset", &TutorialArrowView::_offset)
        .Field("_rect", &TutorialArrowView::_rect)
        .Field("_image", &TutorialArrowView::_image)
        .Field("_arrowCanvas", &TutorialArrowView::_arrowCanvas);
    m.Class<TutorialViewObject>("Game.Tutorial.TutorialViewObject")
        .Base<engine::Behaviour>()
        .Field("_viewName", &TutorialViewObject::_viewName)
        .Field("_reference", &TutorialViewObject::_reference);
    using B = TutorialBubbleView;
    // Based on ui::UIView rather than directly on engine::Behaviour, like the dialog and black
    // screen views and unlike the arrow types.
    m.Class<B>("Game.Tutorial.TutorialBubbleView")
        .Base<ui::UIView>()
        .Field("_bubbleText", &B::_bubbleText)
        .Field("_charNameTxt", &B::_charNameTxt)
        .Field("_button", &B::_button)
        .Field("_okBtn", &B::_okBtn)
        .Field("_group", &B::_group)
        .Field("_tapToContinue", &B::_tapToContinue)
        .Field("_backgroundGo", &B::_backgroundGo)
        .Field("_rootRect", &B::_rootRect)
        .Field("_namePanel", &B::_namePanel);

    // Characters shown in a dialog are plain behaviours, apart from the dialog view that has the
    // roots for them.
    m.Class<DialogCharacterView>("Game.Tutorial.DialogCharacterView")
        .Base<engine::Behaviour>()
        .Field("_defaultView", &DialogCharacterView::_defaultView)
        .Field("_expressions", &DialogCharacterView::_expressions);
    using V = TutorialDialogView;
    // Besides references to scene parts, this list exposes tuning values such as _cutAnimTime and
    // _inactiveScale, so they can be set as data. The left and right sides have matching sets of
    // four fields; a field added to one side usually needs its twin.
    m.Class<V>("Game.Tutorial.TutorialDialogView")
        .Base<ui::UIView>()
        .Field("_topCut", &V::_topCut)
        .Field("_bottomCut", &V::_bottomCut)
        .Field("_cutHeight", &V::_cutHeight)
        .Field("_cutAnimTime", &V::_cutAnimTime)
        .Field("_charAnimTime", &V::_charAnimTime)
        .Field("_inactiveScale", &V::_inactiveScale)
        .Field("_inactiveColor", &V::_inactiveColor)
        .Field("_leftAnimRoot", &V::_leftAnimRoot)
        .Field("_leftImageRef", &V::_leftImageRef)
        .Field("_leftName", &V::_leftName)
        .Field("_leftPanel", &V::_leftPanel)
        .Field("_rightAnimRoot", &V::_rightAnimRoot)
        .Field("_rightImageRef", &V::_rightImageRef)
        .Field("_rightName", &V::_rightName)
        .Field("_rightPanel", &V::_rightPanel)
        .Field("_characterPoolRoot", &V::_characterPoolRoot)
        .Field("_text", &V::_text)
        .Field("_pNextPostEnabled", &V::_pNextPostEnabled)
        .Field("_btNext", &V::_btNext)
        .Field("_btNextText", &V::_btNextText)
        .Field("_btSkip", &V::_btSkip)
        .Field("_handGraphic", &V::_handGraphic);
    m.Class<TutorialBlackScreenView>("Game.Tutorial.TutorialBlackScreenView")
        .Base<ui::UIView>()
        .Field("_text", &TutorialBlackScreenView::_text);

    // Arguments are a separate type with a registered field, which lets a screen's input be filled
    // in by name.
    m.Class<TutorialDialogScreenArgs>("Game.Tutorial.TutorialDialogScreen.Args")
        .Field("DialogId", &TutorialDialogScreenArgs::DialogId);
    // The screen is registered by name alone, with no fields: its mediator and other services come
    // through its constructor. The black screen follows the same pattern.
    m.Class<TutorialDialogScreen>("Game.Tutorial.TutorialDialogScreen");
    m.Class<TutorialBlackScreenArgs>("Game.Tutorial.TutorialBlackScreen.Args")
        .Field("Term", &TutorialBlackScreenArgs::Term);
    m.Class<TutorialBlackScreen>("Game.Tutorial.TutorialBlackScreen");
}

} // namespace game

/*
 * Turns the bytes of a Qt Designer file into a tree of live widgets, or into no widget and a
 * reason. The work has two stages: parse() reads the XML into a tree of Nodes, then a Builder
 * walks that tree, makes widgets, layouts and actions, and sets their properties. References by
 * name (menu entries, label buddies, tab stops, initial focus, default button) are resolved only
 * once the whole tree exists, because a name may be used before it is declared. What is not
 * understood stops the read rather than being skipped, apart from an image that cannot be loaded,
 * which is only logged.
 */
#include "platform/ui/InterfaceReader.h"

#include "platform/ui/WindowKeys.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFont>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Designer nests a few levels deep; a file nested deeper than this is not one of ours.
constexpr int kMaxDepth = 64;

// One element of the file, with its attributes, its text (leaves only) and its children.
struct Node {
    QString name;
    QXmlStreamAttributes attributes;
    // A run of characters that is only whitespace is not kept, so the indentation between child
    // elements never shows up here.
    QString text;
    std::vector<Node> children;

    // A missing attribute and an empty one both come back as an empty string; hasAttribute() tells
    // them apart where that matters, as for "colspan".
    QString attribute(const char* key) const {
        return attributes.value(QLatin1String(key)).toString();
    }
    bool hasAttribute(const char* key) const { return attributes.hasAttribute(QLatin1String(key)); }
    // The first direct child of that name, or null. The pointer leads into children, so it holds
    // only while that vector is left unchanged, which is the case once parse() has returned.
    const Node* child(const char* childName) const {
        for (const Node& node : children) {
            if (node.name == QLatin1String(childName)) {
                return &node;
            }
        }
        return nullptr;
    }
};

// Builds the Node tree without recursion: open is the path from the root to the element being
// read. A start tag adds a node under the last entry and pushes it, an end tag pops it. On failure
// root may be partly filled and error says why.
bool parse(const QByteArray& data, Node& root, QString& error) {
    QXmlStreamReader xml(data);
    std::vector<Node*> open;
    bool seenRoot = false;
    // The reader also counts as at its end after an error, so malformed XML leaves the loop and is
    // reported by the hasError() check below.
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                // <ui> is level 1, so 64 open elements are accepted and the 65th start tag fails.
                // The limit also bounds the recursion of the Builder, which goes as deep as the
                // file nests.
                if (open.size() >= size_t(kMaxDepth)) {
                    error = QStringLiteral("elements are nested more than %1 deep").arg(kMaxDepth);
                    return false;
                }
                Node* node = &root;
                if (open.empty()) {
                    seenRoot = true;
                } else {
                    // Adding a child may move its siblings in memory, but they are all closed by
                    // now and no longer in open. The pointers still held there are to ancestors,
                    // whose own vectors do not grow while a descendant is open.
                    open.back()->children.push_back(Node());
                    node = &open.back()->children.back();
                }
                node->name = xml.name().toString();
                node->attributes = xml.attributes();
                open.push_back(node);
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters:
                // Text is appended, not assigned, because the reader may deliver one element's
                // text in several pieces, for example around a comment or a CDATA section.
                if (!open.empty() && !xml.isWhitespace()) {
                    open.back()->text += xml.text();
                }
                break;
            default:
                break;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    // Well-formed XML is not enough: the outermost element has to be <ui>, since build() takes
    // that for granted and looks straight at its children.
    if (!seenRoot || root.name != QLatin1String("ui")) {
        error = QStringLiteral("not an interface file (no <ui> element)");
        return false;
    }
    return true;
}

// "Qt::AlignLeft|Qt::AlignTop" -> "AlignLeft|AlignTop": the keys without their scope.
QByteArray unscoped(const QString& keys) {
    QStringList parts = keys.split(u'|');
    for (QString& part : parts) {
        part = part.trimmed();
        // Without a colon lastIndexOf() gives -1, so the part is taken from position 0 and stays
        // whole. That makes a plain "Expanding" as good as "QSizePolicy::Expanding".
        part = part.mid(part.lastIndexOf(u':') + 1);
    }
    return parts.join(u'|').toLatin1();
}

using WidgetFactory = std::function<QWidget*(QWidget*)>;

// Pairs a class name with a function that makes such a widget under a given parent. The name is
// kept as a bare pointer, so it has to outlive the table, as a string literal does.
template <typename Widget>
std::pair<const char*, WidgetFactory> widgetClass(const char* name) {
    return {name, [](QWidget* parent) -> QWidget* { return new Widget(parent); }};
}

// The classes a file may name. Anything else is refused.
const std::vector<std::pair<const char*, WidgetFactory>>& widgetClasses() {
    // Built on the first call and shared from then on. Names are compared whole, so a subclass is
    // not accepted through its base: each class needs an entry of its own. A new class that holds
    // its children in a special way needs a case in place() too.
    static const std::vector<std::pair<const char*, WidgetFactory>> classes{
        widgetClass<QWidget>("QWidget"),
        widgetClass<QMainWindow>("QMainWindow"),
        widgetClass<QMenu>("QMenu"),
        widgetClass<QMenuBar>("QMenuBar"),
        widgetClass<QLabel>("QLabel"),
        widgetClass<QPushButton>("QPushButton"),
        widgetClass<QCheckBox>("QCheckBox"),
        widgetClass<QLineEdit>("QLineEdit"),
        widgetClass<QTabWidget>("QTabWidget"),
        widgetClass<QComboBox>("QComboBox"),
        widgetClass<QRadioButton>("QRadioButton"),
        widgetClass<QSpinBox>("QSpinBox"),
        widgetClass<QDoubleSpinBox>("QDoubleSpinBox"),
        widgetClass<QTimeEdit>("QTimeEdit"),
    };
    return classes;
}

// Makes the widgets for one parsed file. During the walk it collects raw pointers to labels,
// actions, menus and action holders, all of which live in the widget tree, and the passes after
// the walk use them. The lists are never emptied, so one Builder serves one build().
class Builder {
public:
    explicit Builder(const QDir& imageFolder) : m_imageFolder(imageFolder) {}

    // First sorts the children of <ui>, then builds the widget tree, then resolves names. The
    // sorting has to be finished first, because every translated text needs m_context, and <class>
    // need not come before <widget>. A second <widget> or <tabstops> matches no case and is
    // refused.
    std::unique_ptr<QWidget> build(const Node& ui) {
        const Node* top = nullptr;
        const Node* tabStops = nullptr;
        for (const Node& node : ui.children) {
            if (node.name == QLatin1String("widget") && !top) {
                top = &node;
            } else if (node.name == QLatin1String("tabstops") && !tabStops) {
                tabStops = &node;
            } else if (node.name == QLatin1String("class")) {
                // Kept as UTF-8 bytes because QCoreApplication::translate() takes its context as a
                // C string.
                m_context = node.text.toUtf8();
            } else if ((node.name == QLatin1String("resources") ||
                        node.name == QLatin1String("connections")) &&
                       node.children.empty()) {
                // These two sections are accepted only when empty. Connections or resources with
                // content would otherwise be dropped without a word.
                continue;
            } else {
                fail(QStringLiteral("<%1> in <ui> is not understood").arg(node.name));
                return nullptr;
            }
        }
        if (!top) {
            fail(QStringLiteral("the file has no widget"));
            return nullptr;
        }
        // The root has no parent, so this pointer owns the whole tree: when one of the later
        // passes fails, everything made so far is deleted with it.
        std::unique_ptr<QWidget> root(widget(*top, nullptr));
        // The passes run left to right and stop at the first failure. All of them need the
        // finished tree, since they look up objects by name, and keyboardUse() also reads
        // properties that fill() has set on the root.
        if (!root || !addActions() || !addBuddies(root.get()) || !tabOrder(root.get(), tabStops) ||
            !keyboardUse(root.get())) {
            return nullptr;
        }
        return root;
    }

    QString error;

private:
    // Keeps the first reason only, so a caller further up that fails in turn cannot cover the more
    // exact one. It returns false so that a bool method can report and leave in one statement.
    bool fail(const QString& reason) {
        if (error.isEmpty()) {
            error = reason;
        }
        return false;
    }

    // Makes one widget and, through fill(), everything below it. Returns null on failure with the
    // reason in error. Recursion runs from here to fill() and layoutItems() and back.
    QWidget* widget(const Node& node, QWidget* parent) {
        const QString className = node.attribute("class");
        QWidget* made = nullptr;
        for (const auto& [name, factory] : widgetClasses()) {
            if (className == QLatin1String(name)) {
                made = factory(parent);
                break;
            }
        }
        if (!made) {
            fail(QStringLiteral("unknown widget class %1").arg(className));
            return nullptr;
        }
        // Owned by its parent from here on, or by the caller when it is the root.
        std::unique_ptr<QWidget> orphan(parent ? nullptr : made);
        // The name is set before fill(), because the messages there use it and the later passes
        // find the widget by it.
        made->setObjectName(node.attribute("name"));
        // Menus are remembered because an <addaction> may name a menu as well as an action;
        // addActions() searches this list for it.
        if (auto* menu = qobject_cast<QMenu*>(made)) {
            m_menus.push_back(menu);
        }
        if (!fill(node, made, parent == nullptr)) {
            return nullptr;
        }
        // From here the caller holds the root. For a child the pointer is null and this does
        // nothing.
        orphan.release();
        return made;
    }

    // In the order the toolkit's own loader keeps: the actions declared here, the widget's
    // properties, its child widgets, its layout, a combo box's items, and last the current
    // page of a tab widget or the current item of a combo box.
    bool fill(const Node& node, QWidget* made, bool topLevel) {
        // The file's order within a widget is not relied on: children are sorted by kind first,
        // then handled kind by kind. Within a kind the file's order stays, which decides the order
        // of tabs and combo box items.
        std::vector<const Node*> properties, widgets, layouts, items, late;
        auto* combo = qobject_cast<QComboBox*>(made);
        for (const Node& child : node.children) {
            const QString& name = child.name;
            if (name == QLatin1String("action")) {
                if (!action(child, made)) {
                    return false;
                }
            } else if (name == QLatin1String("property")) {
                // The index points at a page or item that does not exist until the children are
                // added. Set with the other properties, a currentIndex of 2 would meet an empty
                // widget and be lost.
                const bool afterItems = (qobject_cast<QTabWidget*>(made) || combo) &&
                                        child.attribute("name") == QLatin1String("currentIndex");
                (afterItems ? late : properties).push_back(&child);
            } else if (name == QLatin1String("item") && combo) {
                items.push_back(&child);
            } else if (name == QLatin1String("widget")) {
                widgets.push_back(&child);
            } else if (name == QLatin1String("layout")) {
                layouts.push_back(&child);
            } else if (name == QLatin1String("addaction")) {
                // Only noted here, because the action or menu may be declared further on. The
                // notes keep the file's order, which becomes the order of the entries in the menu.
                m_addActions.emplace_back(made, child.attribute("name"));
            } else if (name == QLatin1String("attribute") &&
                       qobject_cast<QTabWidget*>(made->parentWidget())) {
                // A page's title, read where the tab widget takes the page.
                continue;
            } else {
                return fail(
                    QStringLiteral("<%1> in %2 is not understood").arg(name, made->objectName()));
            }
        }
        for (const Node* property : properties) {
            // Of the root's rectangle only the size is used: x 0, y 0, width 480, height 320 gives
            // a resize to 480 by 320 and leaves the position alone. A child's geometry goes
            // through property() and is applied whole.
            if (topLevel && property->attribute("name") == QLatin1String("geometry")) {
                const std::optional<QRect> rect = property->children.size() == 1
                                                      ? rectOf(property->children.front())
                                                      : std::nullopt;
                if (!rect) {
                    return fail(QStringLiteral("the geometry is not a rectangle"));
                }
                made->resize(rect->size());
            } else if (!this->property(*property, made)) {
                return false;
            }
        }
        for (const Node* child : widgets) {
            // The child is filled completely before it is placed. Its fill() accepts a page title
            // only while its parent is the tab widget itself, and addTab() moves the page under
            // the tab widget's inner stack.
            QWidget* inner = widget(*child, made);
            if (!inner || !place(*child, inner, made)) {
                return false;
            }
        }
        // A widget can hold one layout. The second test catches classes that come with one of
        // their own, such as QMainWindow, where a layout belongs on the central widget instead.
        if (layouts.size() > 1 || (!layouts.empty() && made->layout())) {
            return fail(QStringLiteral("%1 has two layouts").arg(made->objectName()));
        }
        for (const Node* child : layouts) {
            QLayout* layout = this->layout(*child);
            if (!layout) {
                return false;
            }
            // The layout is installed before it is filled, so the widget owns it and it is freed
            // with the tree if an item fails.
            made->setLayout(layout);
            if (!layoutItems(*child, layout, made)) {
                return false;
            }
        }
        for (const Node* item : items) {
            if (!comboItem(*item, combo)) {
                return false;
            }
        }
        for (const Node* property : late) {
            if (!this->property(*property, made)) {
                return false;
            }
        }
        return true;
    }

    // The holder is the action's parent and frees it, but being declared in a widget does not show
    // the action there. That takes an <addaction>, resolved in addActions().
    bool action(const Node& node, QWidget* holder) {
        auto* action = new QAction(holder);
        action->setObjectName(node.attribute("name"));
        m_actions.push_back(action);
        for (const Node& setting : node.children) {
            if (setting.name != QLatin1String("property")) {
                return fail(
                    QStringLiteral("<%1> in an action is not understood").arg(setting.name));
            }
            if (!property(setting, action)) {
                return false;
            }
        }
        return true;
    }

    // Where a child widget goes in the widget it was declared in.
    bool place(const Node& node, QWidget* inner, QWidget* outer) {
        // Stays empty when the page has no title attribute; the tab is then added without a text.
        QString title;
        for (const Node& child : node.children) {
            if (child.name != QLatin1String("attribute")) {
                continue;
            }
            // The one attribute understood is a tab page's title, given as a <string>. It goes
            // through text() and so is translated like other texts.
            const Node* value = child.child("string");
            if (!qobject_cast<QTabWidget*>(outer) ||
                child.attribute("name") != QLatin1String("title") || !value) {
                return fail(QStringLiteral("attribute %1 of %2 is not understood")
                                .arg(child.attribute("name"), inner->objectName()));
            }
            title = text(*value);
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(outer)) {
            tabs->addTab(inner, title);
        } else if (auto* window = qobject_cast<QMainWindow*>(outer)) {
            // A menu bar has a place of its own in a main window; the first other child becomes
            // the central widget and a second one is refused, since setCentralWidget() would
            // delete the first.
            if (auto* bar = qobject_cast<QMenuBar*>(inner)) {
                window->setMenuBar(bar);
            } else if (!window->centralWidget()) {
                window->setCentralWidget(inner);
            } else {
                return fail(QStringLiteral("%1 has two central widgets").arg(outer->objectName()));
            }
        }
        // Anywhere else (a menu in a menu bar, a window of its own) it is only a child.
        return true;
    }

    // A combo box's item: its text, nothing else.
    bool comboItem(const Node& node, QComboBox* combo) {
        // Exactly one child is asked for at both levels, so an item that also has an icon or
        // another property is refused instead of losing it.
        const Node* property = node.children.size() == 1 ? &node.children.front() : nullptr;
        const Node* text = property ? property->child("string") : nullptr;
        if (!text || property->name != QLatin1String("property") ||
            property->attribute("name") != QLatin1String("text") ||
            property->children.size() != 1) {
            return fail(QStringLiteral("an item of %1 is not understood").arg(combo->objectName()));
        }
        combo->addItem(this->text(*text));
        return true;
    }

    // Makes the layout without parent or content. The caller attaches it to a widget or an outer
    // layout first and only then calls layoutItems(). These classes are either a QBoxLayout or a
    // QFormLayout, and layoutItems() relies on that.
    QLayout* layout(const Node& node) {
        const QString className = node.attribute("class");
        QLayout* layout = nullptr;
        if (className == QLatin1String("QVBoxLayout")) {
            layout = new QVBoxLayout;
        } else if (className == QLatin1String("QHBoxLayout")) {
            layout = new QHBoxLayout;
        } else if (className == QLatin1String("QFormLayout")) {
            layout = new QFormLayout;
        } else {
            fail(QStringLiteral("unknown layout class %1").arg(className));
            return nullptr;
        }
        layout->setObjectName(node.attribute("name"));
        return layout;
    }

    // Where an item goes in a form: its row, and the label or field column or both.
    struct FormPlace {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
    };
    // Row and column are required, colspan defaults to 1. For example row 2, column 0, colspan 2
    // gives the spanning role in row 2, while row 2, column 1 gives the field role. Column 1 with
    // colspan 2 would run past the form's two columns and is refused.
    std::optional<FormPlace> formPlace(const Node& item, const QLayout* layout) {
        int row = -1, column = -1, span = 1;
        const bool ok =
            numberText(item.attribute("row"), row) &&
            numberText(item.attribute("column"), column) &&
            (!item.hasAttribute("colspan") || numberText(item.attribute("colspan"), span)) &&
            !item.hasAttribute("alignment") && !item.hasAttribute("rowspan") && row >= 0 &&
            (column == 0 || column == 1) && (span == 1 || span == 2);
        if (!ok || (span == 2 && column != 0)) {
            fail(QStringLiteral("an item of form %1 has no place of a form")
                     .arg(layout->objectName()));
            return std::nullopt;
        }
        return FormPlace{row, span == 2     ? QFormLayout::SpanningRole
                              : column == 0 ? QFormLayout::LabelRole
                                            : QFormLayout::FieldRole};
    }

    // Fills a layout that is already attached. The owner is the widget the outermost layout is
    // installed on and is passed down unchanged, because widgets are children of a widget, never
    // of a layout, however deep the layouts nest.
    bool layoutItems(const Node& node, QLayout* layout, QWidget* owner) {
        // One of the two is set, never both and never neither, given the classes layout() makes.
        // Past the form branch below, box is therefore not null.
        auto* box = qobject_cast<QBoxLayout*>(layout);
        auto* form = qobject_cast<QFormLayout*>(layout);
        for (const Node& child : node.children) {
            if (child.name == QLatin1String("property")) {
                if (!layoutProperty(child, layout)) {
                    return false;
                }
                continue;
            }
            // An <item> wraps exactly one widget, layout or spacer, which is why front() can be
            // used on its children from here on.
            if (child.name != QLatin1String("item") || child.children.size() != 1) {
                return fail(QStringLiteral("<%1> in layout %2 is not understood")
                                .arg(child.name, layout->objectName()));
            }
            if (form) {
                const std::optional<FormPlace> place = formPlace(child, layout);
                if (!place || !formItem(child.children.front(), *place, form, owner)) {
                    return false;
                }
                continue;
            }
            // Empty unless the item names an alignment, and an empty alignment lets the content
            // fill its cell. "Qt::AlignRight|Qt::AlignVCenter" loses its scopes in unscoped() and
            // the two keys are combined into one value.
            Qt::Alignment alignment;
            if (child.hasAttribute("alignment")) {
                bool ok = false;
                alignment = Qt::Alignment(QMetaEnum::fromType<Qt::Alignment>().keysToValue(
                    unscoped(child.attribute("alignment")), &ok));
                if (!ok) {
                    return fail(
                        QStringLiteral("bad alignment %1").arg(child.attribute("alignment")));
                }
            }
            const Node& content = child.children.front();
            if (content.name == QLatin1String("widget")) {
                QWidget* inner = widget(content, owner);
                if (!inner) {
                    return false;
                }
                box->addWidget(inner, 0, alignment);
            } else if (content.name == QLatin1String("layout")) {
                QLayout* inner = this->layout(content);
                if (!inner) {
                    return false;
                }
                // Attached before it is filled, so that a failure among its items leaves it owned
                // by the outer layout. setAlignment() also needs it attached, as it looks for the
                // layout among the box's items.
                box->addLayout(inner);
                if (alignment) {
                    box->setAlignment(inner, alignment);
                }
                if (!layoutItems(content, inner, owner)) {
                    return false;
                }
            } else if (content.name == QLatin1String("spacer")) {
                QSpacerItem* spacer = spacerItem(content);
                if (!spacer) {
                    return false;
                }
                spacer->setAlignment(alignment);
                box->addItem(spacer);
            } else {
                return fail(QStringLiteral("<%1> in an item is not understood").arg(content.name));
            }
        }
        return true;
    }

    // The form's counterpart of the box cases in layoutItems(), with a row and role in place of
    // the next free position. A nested layout again is attached first and filled afterwards.
    bool formItem(const Node& content, const FormPlace& place, QFormLayout* form, QWidget* owner) {
        if (content.name == QLatin1String("widget")) {
            QWidget* inner = widget(content, owner);
            if (!inner) {
                return false;
            }
            form->setWidget(place.row, place.role, inner);
            return true;
        }
        if (content.name == QLatin1String("layout")) {
            QLayout* inner = layout(content);
            if (!inner) {
                return false;
            }
            form->setLayout(place.row, place.role, inner);
            return layoutItems(content, inner, owner);
        }
        if (content.name == QLatin1String("spacer")) {
            QSpacerItem* spacer = spacerItem(content);
            if (!spacer) {
                return false;
            }
            form->setItem(place.row, place.role, spacer);
            return true;
        }
        return fail(QStringLiteral("<%1> in an item is not understood").arg(content.name));
    }

    // The file gives the four margins as separate numbers, but a layout takes them as one value.
    // Other names, such as "spacing", go to property() as ordinary properties of the layout.
    bool layoutProperty(const Node& node, QLayout* layout) {
        static const QStringList margins{QStringLiteral("leftMargin"), QStringLiteral("topMargin"),
                                         QStringLiteral("rightMargin"),
                                         QStringLiteral("bottomMargin")};
        const qsizetype side = margins.indexOf(node.attribute("name"));
        if (side < 0) {
            return property(node, layout);
        }
        int value = 0;
        if (!numberValue(node, value)) {
            return false;
        }
        // The current margins are read, one side is changed and all four are written back, so
        // sides set earlier survive. From 9, 9, 9, 9 a leftMargin of 12 gives 12, 9, 9, 9.
        QMargins current = layout->contentsMargins();
        switch (side) {
            case 0:
                current.setLeft(value);
                break;
            case 1:
                current.setTop(value);
                break;
            case 2:
                current.setRight(value);
                break;
            default:
                current.setBottom(value);
                break;
        }
        layout->setContentsMargins(current);
        return true;
    }

    // Reads the settings first and makes the item at the end, because orientation, size type and
    // size hint may come in any order. Without an orientation the spacer is horizontal, without a
    // size type it expands.
    QSpacerItem* spacerItem(const Node& node) {
        QSize size(0, 0);
        QSizePolicy::Policy sizeType = QSizePolicy::Expanding;
        bool vertical = false;
        for (const Node& child : node.children) {
            const QString name = child.attribute("name");
            const Node* value = child.children.size() == 1 ? &child.children.front() : nullptr;
            // Each branch below asks for ok first, so a child that is not a property with a single
            // value falls through to the last branch and is refused.
            bool ok = child.name == QLatin1String("property") && value;
            if (ok && name == QLatin1String("orientation") &&
                value->name == QLatin1String("enum")) {
                const int key = QMetaEnum::fromType<Qt::Orientation>().keyToValue(
                    unscoped(value->text).constData(), &ok);
                vertical = key == Qt::Vertical;
            } else if (ok && name == QLatin1String("sizeType") &&
                       value->name == QLatin1String("enum")) {
                sizeType =
                    QSizePolicy::Policy(QMetaEnum::fromType<QSizePolicy::Policy>().keyToValue(
                        unscoped(value->text).constData(), &ok));
            } else if (ok && name == QLatin1String("sizeHint")) {
                const std::optional<QSize> hint = sizeOf(*value);
                ok = hint.has_value();
                size = hint.value_or(size);
            } else {
                ok = false;
            }
            if (!ok) {
                fail(QStringLiteral("spacer %1: property %2 is not understood")
                         .arg(node.attribute("name"), name));
                return nullptr;
            }
        }
        // The size type applies along the spacer's direction and the other direction gets Minimum.
        // A vertical spacer with a hint of 20 by 40 and no size type becomes 20 wide and at least
        // minimal, 40 high and expanding.
        return vertical
                   ? new QSpacerItem(size.width(), size.height(), QSizePolicy::Minimum, sizeType)
                   : new QSpacerItem(size.width(), size.height(), sizeType, QSizePolicy::Minimum);
    }

    // Sets one property on a widget, action or layout. There are three ways: a label's buddy is
    // noted for later, a property marked stdset="0" is stored as a dynamic one, and the rest must
    // be a writable property the class declares.
    bool property(const Node& node, QObject* object) {
        const QString name = node.attribute("name");
        if (node.children.size() != 1) {
            return fail(QStringLiteral("property %1 of %2 has no single value")
                            .arg(name, object->objectName()));
        }
        const Node& value = node.children.front();
        const QByteArray key = name.toLatin1();
        // A label's buddy is named here and may come later in the file.
        if (auto* label = qobject_cast<QLabel*>(object);
            label && name == QLatin1String("buddy") && value.name == QLatin1String("cstring")) {
            // Buddies are resolved in addBuddies(), once all widgets exist.
            m_buddies.emplace_back(label, value.text);
            return true;
        }
        // Dynamic properties have no declared type to convert to, so only the plain kinds of
        // simpleValue() are allowed. This is how a root gets "initialFocus", "defaultButton" and
        // "closesOnEscape", which keyboardUse() reads.
        if (node.attribute("stdset") == QLatin1String("0")) {
            QVariant dynamic;
            if (!simpleValue(value, dynamic)) {
                return fail(QStringLiteral("property %1 of %2: a <%3> is not understood")
                                .arg(name, object->objectName(), value.name));
            }
            // The return value says nothing about failure here: setProperty() returns false for
            // each name the class does not declare, even though the value is stored.
            object->setProperty(key.constData(), dynamic);
            return true;
        }
        const QMetaObject* meta = object->metaObject();
        const int index = meta->indexOfProperty(key.constData());
        if (index < 0 || !meta->property(index).isWritable()) {
            return fail(QStringLiteral("%1 has no property %2")
                            .arg(QString::fromLatin1(meta->className()), name));
        }
        const QMetaProperty target = meta->property(index);
        QVariant converted;
        // Two steps can fail: the element may not be readable as a value, or the property may
        // refuse the type it was read as. write() converts where Qt knows a conversion.
        if (!typedValue(value, target, converted) || !target.write(object, converted)) {
            return fail(QStringLiteral("property %1 of %2: the value is not understood")
                            .arg(name, object->objectName()));
        }
        return true;
    }

    // A <string>'s text in the session's language, under the file's class as its context
    // (what lupdate files it under), unless it is marked notr="true"; its "comment"
    // tells two equal texts apart.
    QString text(const Node& string, bool inListNotTranslated = false) const {
        if (inListNotTranslated || string.attribute("notr") == QLatin1String("true")) {
            return string.text;
        }
        const QByteArray comment = string.attribute("comment").toUtf8();
        // When no translation is installed for the text, translate() gives the source text back,
        // so the file's own wording is the fallback.
        return QCoreApplication::translate(m_context.constData(), string.text.toUtf8().constData(),
                                           comment.isEmpty() ? nullptr : comment.constData());
    }

    // Reads the kinds whose type follows from the element alone: a QString, QStringList, bool or
    // int. For a bool only the exact words "true" and "false" count.
    bool simpleValue(const Node& value, QVariant& result) const {
        if (value.name == QLatin1String("string")) {
            result = text(value);
        } else if (value.name == QLatin1String("stringlist")) {
            QStringList strings;
            for (const Node& item : value.children) {
                if (item.name != QLatin1String("string")) {
                    return false;
                }
                // A notr="true" on the list covers all its strings; without it each string's own
                // mark decides.
                strings.append(text(item, value.attribute("notr") == QLatin1String("true")));
            }
            result = strings;
        } else if (value.name == QLatin1String("bool")) {
            if (value.text != QLatin1String("true") && value.text != QLatin1String("false")) {
                return false;
            }
            result = value.text == QLatin1String("true");
        } else if (value.name == QLatin1String("number")) {
            int number = 0;
            if (!numberText(value.text, number)) {
                return false;
            }
            result = number;
        } else {
            return false;
        }
        return true;
    }

    // Reads a value with the property's declared type at hand, which enums, flags and key
    // sequences need. Kinds not handled here go on to simpleValue(). The result means something
    // only when this returns true.
    bool typedValue(const Node& value, const QMetaProperty& target, QVariant& result) {
        const QString& kind = value.name;
        if (kind == QLatin1String("string") && target.metaType().id() == QMetaType::QKeySequence) {
            // Parsed as portable text, so "Ctrl+O" is read alike on all platforms instead of in
            // the platform's own notation. The text passes through text() first, so a translation
            // can change the shortcut.
            result = QVariant::fromValue(QKeySequence(text(value), QKeySequence::PortableText));
            return true;
        }
        if (kind == QLatin1String("enum") || kind == QLatin1String("set")) {
            if (!target.isEnumType()) {
                return false;
            }
            bool ok = false;
            const QMetaEnum enumerator = target.enumerator();
            const QByteArray keys = unscoped(value.text);
            // A <set> may join several keys with "|", an <enum> holds a single one. Both are
            // looked up in the property's own enumerator, so a key of another enum is not found
            // and fails.
            const int number = kind == QLatin1String("set")
                                   ? enumerator.keysToValue(keys.constData(), &ok)
                                   : enumerator.keyToValue(keys.constData(), &ok);
            // Of the property's own enum or flags type, which holds an int.
            if (!ok || target.metaType().sizeOf() != int(sizeof(int))) {
                return false;
            }
            // The variant is made by copying a value of the property's type out of number, hence
            // the size test above: a larger type would be read past the end of the int.
            result = QVariant(target.metaType(), &number);
            return true;
        }
        if (kind == QLatin1String("rect")) {
            const std::optional<QRect> rect = rectOf(value);
            result = rect.value_or(QRect());
            return rect.has_value();
        }
        if (kind == QLatin1String("size")) {
            const std::optional<QSize> size = sizeOf(value);
            result = size.value_or(QSize());
            return size.has_value();
        }
        if (kind == QLatin1String("sizepolicy")) {
            return sizePolicy(value, result);
        }
        if (kind == QLatin1String("pixmap")) {
            // A missing image leaves the place empty, as in the toolkit's own loader: the
            // window is still worth showing.
            const QPixmap pixmap(m_imageFolder.filePath(value.text));
            if (pixmap.isNull()) {
                qWarning("lumenswap: cannot read the image %s of an interface file",
                         qPrintable(m_imageFolder.filePath(value.text)));
            }
            result = pixmap;
            return true;
        }
        if (kind == QLatin1String("font")) {
            return font(value, result);
        }
        if (kind == QLatin1String("double")) {
            bool ok = false;
            result = value.text.toDouble(&ok);
            return ok;
        }
        if (kind == QLatin1String("time")) {
            int hour = 0, minute = 0, second = 0;
            // A field that is missing or not a number becomes -1, which makes the QTime invalid.
            // So 8, 30, 0 gives 08:30:00, while an hour of 24 or an absent minute is refused.
            const QTime time(field(value, "hour", hour) ? hour : -1,
                             field(value, "minute", minute) ? minute : -1,
                             field(value, "second", second) ? second : -1);
            result = time;
            return value.children.size() == 3 && time.isValid();
        }
        return simpleValue(value, result);
    }

    // The whole text has to be a decimal integer: "12" passes, "12px" and an empty text do not. On
    // failure number is set to 0, so a default put there beforehand is gone and only the return
    // value counts.
    static bool numberText(const QString& text, int& number) {
        bool ok = false;
        number = text.toInt(&ok);
        return ok;
    }

    // The <number> child named field of value.
    static bool field(const Node& value, const char* name, int& number) {
        const Node* child = value.child(name);
        return child && numberText(child->text, number);
    }

    static bool numberValue(const Node& node, int& number) {
        return node.children.size() == 1 && node.children.front().name == QLatin1String("number") &&
               numberText(node.children.front().text, number);
    }

    // Asking for four children and for each of the four names leaves no room for an extra or
    // repeated element. sizeOf() works the same way with two.
    static std::optional<QRect> rectOf(const Node& value) {
        int x = 0, y = 0, width = 0, height = 0;
        if (value.name != QLatin1String("rect") || value.children.size() != 4 ||
            !field(value, "x", x) || !field(value, "y", y) || !field(value, "width", width) ||
            !field(value, "height", height)) {
            return std::nullopt;
        }
        return QRect(x, y, width, height);
    }

    static std::optional<QSize> sizeOf(const Node& value) {
        int width = 0, height = 0;
        if (value.name != QLatin1String("size") || value.children.size() != 2 ||
            !field(value, "width", width) || !field(value, "height", height)) {
            return std::nullopt;
        }
        return QSize(width, height);
    }

    // The policies are attributes of the element, the stretch factors its children. All four must
    // be present and readable; nothing is filled in by default.
    static bool sizePolicy(const Node& value, QVariant& result) {
        const QMetaEnum policies = QMetaEnum::fromType<QSizePolicy::Policy>();
        bool horizontalOk = false, verticalOk = false;
        const int horizontal =
            policies.keyToValue(unscoped(value.attribute("hsizetype")).constData(), &horizontalOk);
        const int vertical =
            policies.keyToValue(unscoped(value.attribute("vsizetype")).constData(), &verticalOk);
        int horizontalStretch = 0, verticalStretch = 0;
        if (!horizontalOk || !verticalOk || value.children.size() != 2 ||
            !field(value, "horstretch", horizontalStretch) ||
            !field(value, "verstretch", verticalStretch)) {
            return false;
        }
        QSizePolicy policy{QSizePolicy::Policy(horizontal), QSizePolicy::Policy(vertical)};
        policy.setHorizontalStretch(horizontalStretch);
        policy.setVerticalStretch(verticalStretch);
        result = policy;
        return true;
    }

    // Only what the file gives is set; the rest follows the parent's font.
    static bool font(const Node& value, QVariant& result) {
        // A fresh QFont has no attribute marked as set, and each setter marks its own. With only
        // <bold> given, size and family still come from the parent.
        QFont font;
        for (const Node& child : value.children) {
            int number = 0;
            // A size that is not a number or not above zero fails this test and ends in the last
            // branch, as does an element not listed here, such as a family.
            if (child.name == QLatin1String("pointsize") && numberText(child.text, number) &&
                number > 0) {
                font.setPointSize(number);
            } else if (child.name == QLatin1String("bold") ||
                       child.name == QLatin1String("italic")) {
                if (child.text != QLatin1String("true") && child.text != QLatin1String("false")) {
                    return false;
                }
                const bool on = child.text == QLatin1String("true");
                if (child.name == QLatin1String("bold")) {
                    font.setBold(on);
                } else {
                    font.setItalic(on);
                }
            } else {
                return false;
            }
        }
        result = font;
        return true;
    }

    // Menus and menu bars list their items by name, which may come later in the file.
    bool addActions() {
        for (const auto& [holder, name] : m_addActions) {
            // The name "separator" is reserved: it is tested before the lists are searched, so an
            // action of that name cannot be reached from a menu.
            if (name == QLatin1String("separator")) {
                if (auto* menu = qobject_cast<QMenu*>(holder)) {
                    menu->addSeparator();
                } else if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
                    bar->addSeparator();
                } else {
                    return fail(
                        QStringLiteral("%1 cannot hold a separator").arg(holder->objectName()));
                }
                continue;
            }
            QAction* found = nullptr;
            for (QAction* action : m_actions) {
                if (action->objectName() == name) {
                    found = action;
                }
            }
            // Menus are searched only when no action has the name, so an action wins over a menu.
            // A menu never matches itself, which would make it its own submenu.
            for (QMenu* menu : m_menus) {
                if (!found && menu != holder && menu->objectName() == name) {
                    // A menu is entered in another menu or a menu bar through its menuAction(),
                    // the action that opens it.
                    found = menu->menuAction();
                }
            }
            if (!found) {
                return fail(
                    QStringLiteral("unknown action %1 in %2").arg(name, holder->objectName()));
            }
            holder->addAction(found);
        }
        return true;
    }

    bool addBuddies(QWidget* root) {
        for (const auto& [label, name] : m_buddies) {
            // findChild() searches all levels below the root but not the root itself, so a label
            // cannot have the window as its buddy.
            auto* buddy = root->findChild<QWidget*>(name);
            if (!buddy) {
                return fail(
                    QStringLiteral("unknown buddy %1 of %2").arg(name, label->objectName()));
            }
            label->setBuddy(buddy);
        }
        return true;
    }

    // The order Tab takes through the window: each named widget follows the one before it.
    // A name the file does not hold, or one named twice, fails the read.
    bool tabOrder(QWidget* root, const Node* tabStops) {
        if (!tabStops) {
            return true;
        }
        QWidget* previous = nullptr;
        // A widget named twice would be moved behind a later one and so break the order already
        // laid down, hence the list of those already seen.
        QList<QWidget*> seen;
        for (const Node& stop : tabStops->children) {
            if (stop.name != QLatin1String("tabstop")) {
                return fail(QStringLiteral("<%1> in <tabstops> is not understood").arg(stop.name));
            }
            auto* widget = root->findChild<QWidget*>(stop.text);
            if (!widget) {
                return fail(QStringLiteral("unknown tab stop %1").arg(stop.text));
            }
            if (seen.contains(widget)) {
                return fail(QStringLiteral("tab stop %1 is named twice").arg(stop.text));
            }
            seen.append(widget);
            if (previous) {
                // Called for each neighbouring pair from the front: stops a, b, c give (a, b) and
                // then (b, c). Going in this order matters, because each call puts the second
                // widget right behind the first.
                QWidget::setTabOrder(previous, widget);
            }
            previous = widget;
        }
        return true;
    }

    // The root's keys as a dialog's (WindowKeys), from its properties "initialFocus" (the
    // widget that has the focus when the window shows), "defaultButton" (the push button
    // Return presses) and "closesOnEscape". A root that asks for none of them is left as it is.
    bool keyboardUse(QWidget* root) {
        // property() gives an invalid variant for a name that was never set, and that is how "not
        // asked for" is told from an empty or false value.
        const QVariant focus = root->property("initialFocus");
        const QVariant defaultButton = root->property("defaultButton");
        const QVariant escape = root->property("closesOnEscape");
        if (!focus.isValid() && !defaultButton.isValid() && !escape.isValid()) {
            return true;
        }
        QWidget* focused = nullptr;
        if (focus.isValid()) {
            focused = root->findChild<QWidget*>(focus.toString());
            // A widget that exists but takes no focus, such as a plain label, is refused as well,
            // since giving it the focus would have no effect.
            if (!focused || focused->focusPolicy() == Qt::NoFocus) {
                return fail(QStringLiteral("the initial focus %1 is not a control of the window")
                                .arg(focus.toString()));
            }
        }
        QPushButton* button = nullptr;
        if (defaultButton.isValid()) {
            button = root->findChild<QPushButton*>(defaultButton.toString());
            if (!button) {
                return fail(QStringLiteral("the default button %1 is not a push button of the "
                                           "window")
                                .arg(defaultButton.toString()));
            }
        }
        // The element's kind decides the type: <bool>true</bool> was stored as a bool, while
        // <string>true</string> was stored as text and is refused here.
        if (escape.isValid() && escape.metaType().id() != QMetaType::Bool) {
            return fail(QStringLiteral("closesOnEscape is not true or false"));
        }
        // Made only after all three properties have been checked, so a failed read creates none.
        // What the root did not ask for is passed on as null, or as false for Escape, because an
        // invalid variant converts to false.
        auto* keys = new WindowKeys(root);
        keys->setInitialFocus(focused);
        keys->setDefaultButton(button);
        keys->setClosesOnEscape(escape.toBool());
        return true;
    }

    // Relative image names in the file are resolved against this folder.
    QDir m_imageFolder;
    QByteArray m_context;  // the file's <class>, the context of its texts
    // The labels and the names of their buddies, collected by property() and resolved by
    // addBuddies().
    std::vector<std::pair<QLabel*, QString>> m_buddies;
    std::vector<QAction*> m_actions;
    std::vector<QMenu*> m_menus;
    // The widget that lists an entry and the entry's name, in the order of the file; addActions()
    // turns them into real entries.
    std::vector<std::pair<QWidget*, QString>> m_addActions;
};

}  // namespace

InterfaceReader::InterfaceReader(const QDir& imageFolder) : m_imageFolder(imageFolder) {}

// Each call starts with an empty error and a new Builder, so one reader can read several files in
// turn. The caller owns the root that comes back; on null, m_error holds the reason.
std::unique_ptr<QWidget> InterfaceReader::read(const QByteArray& data) {
    m_error.clear();
    Node ui;
    if (!parse(data, ui, m_error)) {
        return nullptr;
    }
    Builder builder(m_imageFolder);
    std::unique_ptr<QWidget> root = builder.build(ui);
    if (!root) {
        // A step can fail without giving a reason, as layoutProperty() does for a margin that is
        // not a number. The general text makes sure that a failed read never leaves an empty
        // error.
        m_error =
            builder.error.isEmpty() ? QStringLiteral("the file could not be read") : builder.error;
    }
    return root;
}

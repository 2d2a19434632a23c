/*
 * Fills drop-downs and lists and reports choices through the on handlers. ListBox runs Click at
 * once for a selection made by keys or code, but on release for one made by mouse. FolderList
 * shows a folder below its ancestors and above its subfolders, rebuilding its rows whenever
 * setPath succeeds, and FileList shows the files that match a pattern.
 */
#include "platform/lists.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

namespace zorvalta {
namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int depthRole = Qt::UserRole + 1;
constexpr QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;

/// Draws each folder further in than its parent, as far as leaves room for its name.
class IndentedRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

private:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        constexpr int step = 7;
        QStyleOptionViewItem indented = option;
        // At depth 3 in a row 90 pixels wide the indent is 21; at depth 6 it is held to 30 instead
        // of 42.
        indented.rect.adjust(std::min(step * index.data(depthRole).toInt(), option.rect.width() / 3), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

} // namespace

DropDown::DropDown(QWidget& parent, const Design& design, const QStringList& items) : Control(parent, design) {
    addItems(items);
    setCurrentIndex(-1);
    // Connected after the items are in, so that filling the list runs no Click.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { on.Click(); });
}

ListBox::ListBox(QWidget& parent, const Design& design, const QStringList& items) : Control(parent, design) {
    addItems(items);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // An emptied selection gives -1 and runs no Click.
        if (!choosingByMouse_ && listIndex() >= 0)
            on.Click();
    });
}

int ListBox::listIndex() const {
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// The click waits for the release, so dragging over the list chooses once, and the selected item can be chosen again.
void ListBox::mousePressEvent(QMouseEvent* event) {
    // Other buttons and presses beside the items are dropped, which leaves the selection as it
    // was.
    if (event->button() != Qt::LeftButton || !indexAt(event->position().toPoint()).isValid())
        return;
    choosingByMouse_ = true;
    Control::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    Control::mouseReleaseEvent(event);
    // The flag is cleared before Click runs, so a selection that the handler makes is reported at
    // once.
    if (std::exchange(choosingByMouse_, false) && listIndex() >= 0)
        on.Click();
}

FolderList::FolderList(QWidget& parent, const Design& design) : ListBox(parent, design) {
    // The view does not own its delegate; the parent passed here deletes it.
    setItemDelegate(new IndentedRows(this));
    setIconSize({14, 14});
}

bool FolderList::setPath(const QString& path) {
    // A relative path starts from the folder shown so far, so ".." goes up one level.
    const QDir folder(QDir::cleanPath(QDir(path_).absoluteFilePath(path)));
    const QFileInfo info(folder.path());
    // A refused path leaves the rows and path_ untouched.
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;

    QStringList ancestry{folder.path()};
    // Lists the root first: /usr/share gives /, /usr and /usr/share at depths 0, 1 and 2, and its
    // subfolders get depth 3.
    for (QDir above = folder; !above.isRoot() && above.cdUp();)
        ancestry.prepend(above.path());

    clear();
    for (const QString& ancestor : ancestry)
        addFolder(ancestor, count(), true);
    const int depth = count();
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, byName))
        addFolder(folder.filePath(name), depth, false);
    // Selects the open folder's own row. This runs Click while path_ still holds the previous
    // folder.
    setCurrentRow(depth - 1);
    // Puts the parent in the top row where the scroll range allows, or the root if there is no
    // parent.
    scrollToItem(item(std::max(0, depth - 2)), PositionAtTop);

    // path_ is updated before Change runs, and opening the same folder again refreshes the rows
    // without a Change.
    if (std::exchange(path_, folder.path()) != folder.path())
        on.Change();
    return true;
}

void FolderList::addFolder(const QString& path, int depth, bool open) {
    const QString name = QFileInfo(path).fileName();
    // A root has no file name, so its path is shown instead. Passing the list as parent appends
    // the row and makes the list its owner.
    auto* row = new QListWidgetItem(style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon),
                                    name.isEmpty() ? path : name, this);
    row->setData(pathRole, path);
    row->setData(depthRole, depth);
}

void FolderList::enterCurrent() {
    if (const QListWidgetItem* row = currentItem())
        setPath(row->data(pathRole).toString());
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        enterCurrent();
    else
        ListBox::keyPressEvent(event);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click on the empty space below the rows must not enter the selected folder.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == currentItem())
        enterCurrent();
}

FileList::FileList(QWidget& parent, const Design& design, QString pattern)
    : ListBox(parent, design), pattern_(std::move(pattern)) {}

void FileList::setPath(const QString& folder) {
    clear();
    addItems(QDir(folder).entryList({pattern_}, QDir::Files, byName));
}

// Gives the bare name without its folder, or a null string while nothing is selected.
QString FileList::fileName() const { return listIndex() < 0 ? QString() : item(listIndex())->text(); }

} // namespace zorvalta

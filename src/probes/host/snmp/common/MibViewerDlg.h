#pragma once

#include "widgets/HelpLauncher.h"

#include <QCoreApplication>
#include <QDialog>

#include <filesystem>
#include <string>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

/// Shows the named nodes of "mib.txt" as a tree and gives the identifier and the dotted names of the one that
/// the user selects. Each line of the file is a name and a dotted identifier, separated by tabs; a node comes
/// after its parent.
class CMibViewerDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    /// The probe refuses to end without an identifier; the utility keeps the one it had.
    enum class Owner { Probe, Utility };

    CMibViewerDlg(QWidget* parent, Owner owner, std::string oid, std::string namePath = {});

    const std::string& Oid() const { return m_oid; }
    const std::string& NamePath() const { return m_namePath; }

    /// Fills the tree anew and selects the caller's node. A file that cannot be read gives one item "No data".
    void LoadMibFile(const std::filesystem::path& file);

    /// The item under which a node of that identifier belongs, nullptr for the top, and the node's last number.
    QTreeWidgetItem* FindParent(const std::string& oid, uint32_t& subIdentifier) const;

    /// The next item in pre-order (direction 1) or the one before (-1) whose text holds `text`, or nullptr.
    QTreeWidgetItem* FindItem(QTreeWidgetItem* start, const QString& text, bool caseSensitive, int direction) const;

    /// Selects and opens an item, as a search that found it does.
    void Show(QTreeWidgetItem* item);

    void accept() override;

    static std::filesystem::path DefaultFile();

private:
    QTreeWidgetItem* Next(QTreeWidgetItem* item) const;
    QTreeWidgetItem* Previous(QTreeWidgetItem* item) const;
    void Take(QTreeWidgetItem* item);
    void OpenFind();

    Owner m_owner;
    std::string m_oid;
    std::string m_namePath;
    QTreeWidget* m_tree;
    QLineEdit* m_path;
};

/// The search of the MIB viewer. Its text, direction and case are kept for the life of the process.
class CMibFindDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(Snmp)

public:
    explicit CMibFindDlg(CMibViewerDlg& viewer);

private:
    void FindNext();

    CMibViewerDlg& m_viewer;
    QTreeWidgetItem* m_lastFound = nullptr;
    QLineEdit* m_text;
};

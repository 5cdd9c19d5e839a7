#pragma once

#include <QIcon>

#include <map>

class CProbePlugin;
class CTreeNode;

/// A mark of state in the corner of a node's picture. The longer a failure lasts, the louder its mark.
enum class Overlay { None, Off, Normal, Error, Error6, Error11, Error16 };

/// The pictures of nodes and states. Each is made at its first use and then shared by all views.
/// User-interface thread only.
class CImageListStore {
public:
    static constexpr int kServerIconCount = 69;

    static CImageListStore& Instance();

    /// What a tree shows for the node; null is the root.
    QIcon NodeIcon(const CTreeNode* node);

    /// An unknown type gives the first picture.
    QIcon ServerIcon(int iconType);

    /// The plug-in's own picture, or the one for a missing plug-in.
    QIcon ProbeIcon(const CProbePlugin* plugin);

    QIcon MethodIcon(int methodId);

    /// For the status of a poll.
    QIcon StatusIcon(int status);

    QIcon WithOverlay(const QIcon& icon, Overlay overlay);

private:
    QIcon Named(const QString& name);
    QIcon Marked(const QIcon& icon, const QString& mark, Qt::Alignment corner);

    std::map<QString, QIcon> m_named;
    std::map<std::string, QIcon, std::less<>> m_probes;
    std::map<std::pair<qint64, QString>, QIcon> m_marked;
};

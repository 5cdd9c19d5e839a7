#include "ui/common/ServiceSelector.h"

#include "base/Text.h"
#include "core/model/Captions.h"
#include "core/model/StationDoc.h"
#include "ui/common/CheckTree.h"
#include "ui/common/ImageListStore.h"
#include "widgets/Form.h"

#include <QButtonGroup>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

CServiceSelector::CServiceSelector(const CStationDoc& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_tree(new CCheckTree) {
    m_tree->setObjectName("services");
    auto* form = new CForm;
    QButtonGroup* radios = form->AddRadios("sort", {tr("Sort by server"), tr("Sort by service")}, m_arrangement);
    form->AddRow(m_tree);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(form);
    connect(radios, &QButtonGroup::idClicked, this, [this] { Fill(CheckedIds()); });
    Fill({});
}

void CServiceSelector::Check(std::span<const int> serviceIds) {
    const std::vector<int> checked = CheckedIds();
    std::vector<int> wanted(checked.begin(), checked.end());
    wanted.insert(wanted.end(), serviceIds.begin(), serviceIds.end());
    Fill(wanted);
}

std::vector<CServiceNode*> CServiceSelector::CheckedServices() const {
    std::vector<CServiceNode*> services;
    for (QTreeWidgetItem* item : m_tree->CheckedItems()) {
        if (CServiceNode* service = Service(item); service && item->checkState(0) == Qt::Checked)
            services.push_back(service);
    }
    return services;
}

std::vector<int> CServiceSelector::CheckedIds() const {
    std::vector<int> ids;
    for (const CServiceNode* service : CheckedServices())
        ids.push_back(service->Id());
    return ids;
}

std::vector<std::pair<QString, QString>> CServiceSelector::CheckedParents() const {
    std::vector<std::pair<QString, QString>> parents;
    for (QTreeWidgetItem* item : m_tree->CheckedItems()) {
        if (!Service(item) || item->checkState(0) != Qt::Checked)
            continue;
        QTreeWidgetItem* parent = item->parent();
        QTreeWidgetItem* grandparent = parent ? parent->parent() : nullptr;
        parents.emplace_back(parent ? parent->text(0) : QString(), grandparent ? grandparent->text(0) : QString());
    }
    return parents;
}

QStringList CServiceSelector::CheckedTexts() const {
    QStringList texts;
    for (QTreeWidgetItem* item : m_tree->CheckedItems())
        if (Service(item) && item->checkState(0) == Qt::Checked)
            texts.push_back(item->text(0));
    return texts;
}

CServiceNode* CServiceSelector::Service(const QTreeWidgetItem* item) const {
    const QVariant id = item->data(0, Qt::UserRole);
    return id.isValid() ? m_doc.FindService(id.toInt()) : nullptr;
}

void CServiceSelector::Fill(std::span<const int> checked) {
    m_tree->clear();
    const bool byType = m_arrangement == static_cast<int>(Arrangement::ByType);
    const TTitleOptions styles = *m_doc.Env().Options();
    CImageListStore& images = CImageListStore::Instance();
    std::map<std::string, QTreeWidgetItem*> types;
    if (byType) {
        for (const auto& plugin : m_doc.Plugins().Plugins())
            types[std::string(plugin->TypeName())] =
                m_tree->AddItem(nullptr, ToQString(plugin->TypeName()), images.ProbeIcon(plugin.get()));
    }
    QTreeWidgetItem* first = nullptr;
    for (const auto& [name, group] : m_doc.ServerGroups()) {
        QTreeWidgetItem* groupItem =
            byType ? nullptr : m_tree->AddItem(nullptr, ToQString(name), images.NodeIcon(group.get()));
        for (const CDeviceNode* device : group->Devices()) {
            QTreeWidgetItem* deviceItem =
                groupItem ? m_tree->AddItem(groupItem, ToQString(FormatDeviceCaption(styles, *device)),
                                            images.NodeIcon(device))
                          : nullptr;
            std::vector<CServiceNode*> services = device->Services();
            std::ranges::sort(services, [&](const CServiceNode* left, const CServiceNode* right) {
                return CompareNoCase(FormatServiceCaption(styles, *left), FormatServiceCaption(styles, *right)) < 0;
            });
            for (CServiceNode* service : services) {
                QTreeWidgetItem* parent = deviceItem;
                QString text = ToQString(FormatServiceCaption(styles, *service));
                if (!parent) {
                    const auto type = types.find(service->Name());
                    if (type == types.end() || !service->GetPlugin())
                        continue;
                    parent = GroupChild(type->second, ToQString(name));
                    text = ToQString(device->Address()) + '/' + text;
                }
                QTreeWidgetItem* item = m_tree->AddItem(parent, text, images.NodeIcon(service));
                item->setData(0, Qt::UserRole, service->Id());
                if (std::ranges::count(checked, service->Id()) > 0) {
                    item->setCheckState(0, Qt::Checked);
                    m_tree->expandItem(parent);
                    first = first ? first : item;
                }
            }
        }
    }
    for (int i = m_tree->topLevelItemCount() - 1; byType && i >= 0; --i) {
        QTreeWidgetItem* type = m_tree->topLevelItem(i);
        if (type->childCount() == 0) {
            delete m_tree->takeTopLevelItem(i);
            continue;
        }
        // A group gathers the services of all its servers, and their texts begin with the address: they are
        // sorted as a whole, not server by server.
        for (int g = 0; g < type->childCount(); ++g) {
            QTreeWidgetItem* group = type->child(g);
            QList<QTreeWidgetItem*> services = group->takeChildren();
            std::ranges::stable_sort(services, [](const QTreeWidgetItem* left, const QTreeWidgetItem* right) {
                return CompareNoCase(left->text(0).toStdString(), right->text(0).toStdString()) < 0;
            });
            group->addChildren(services);
        }
    }
    if (!byType)
        m_tree->expandToDepth(0);
    if (first)
        m_tree->scrollToItem(first, QAbstractItemView::PositionAtTop);
}

QTreeWidgetItem* CServiceSelector::GroupChild(QTreeWidgetItem* type, const QString& group) {
    for (int i = 0; i < type->childCount(); ++i) {
        if (type->child(i)->text(0) == group)
            return type->child(i);
    }
    return m_tree->AddItem(type, group, CImageListStore::Instance().NodeIcon(nullptr));
}

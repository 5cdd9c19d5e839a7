#pragma once

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <vector>

/// The middle of the main window. A view is any widget; its title and icon are those of its child window,
/// and closing that window destroys it.
class CWindowArea : public QMdiArea {
    Q_OBJECT

public:
    explicit CWindowArea(QWidget* parent = nullptr);

    /// Takes the view over and shows it in a new child window.
    template <std::derived_from<QWidget> View>
    View* Open(View* view) {
        AddWindow(view);
        return view;
    }

    void Activate(QWidget* view);
    void Close(QWidget* view);

    /// The open views of a class, oldest first.
    template <std::derived_from<QWidget> View>
    std::vector<View*> Views() const {
        std::vector<View*> views;
        for (const QMdiSubWindow* window : subWindowList()) {
            if (auto* view = dynamic_cast<View*>(window->widget()); view && !window->isHidden())
                views.push_back(view);
        }
        return views;
    }

    /// The first of them, or null.
    template <std::derived_from<QWidget> View>
    View* Find() const {
        const auto views = Views<View>();
        return views.empty() ? nullptr : views.front();
    }

    /// For a view of which there is only one: brings it to the front, or makes it from the arguments.
    template <std::derived_from<QWidget> View>
    View* ShowSingle(auto&&... arguments) {
        View* view = Find<View>();
        if (!view)
            return Open(new View(std::forward<decltype(arguments)>(arguments)...));
        Activate(view);
        return view;
    }

    QWidget* ActiveView() const;

    /// Destroys every view at once.
    void DestroyViews();

    bool HasTabs() const { return viewMode() == TabbedView; }
    void ShowTabs(bool shown);

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void TabsSwitched(bool shown);

private:
    void AddWindow(QWidget* view);
    /// The tabs name their windows as the titles read, where the tab bar would take "&" for a key.
    void NameTabs();
    void ShowTabMenu(QMdiSubWindow* window, QPoint place);

    bool m_wasMaximized = false; ///< the active child, before the tabs came on
};

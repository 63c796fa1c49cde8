#pragma once

// Hands the events of the controls it watches to a function; true from it eats the event.
// A mode installs one on its controls to get the key, focus and mouse events its handlers
// stand for.

#include <QObject>

#include <functional>
#include <utility>

class TEventForwarder final : public QObject
{
public:
    using THandler = std::function<bool(QObject*, QEvent*)>;
    TEventForwarder(QObject* parent, THandler handler)
        : QObject(parent), FHandler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return FHandler(watched, event); }

private:
    THandler FHandler;
};

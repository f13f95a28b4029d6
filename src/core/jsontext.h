#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// JSON written piece by piece, indented as QJsonDocument::Indented writes it (four spaces a
// level): for output written while it is being made, and for objects whose members keep an order
// of their own (QJsonObject sorts them by name).

// The value as it stands at the given depth: its lines after the first indented for that depth.
QByteArray jsonText(const QJsonValue &value, int depth);

// A member's name, quoted and escaped: "\"name\": ".
QByteArray jsonMemberName(const QString &name);

// An object whose members are written in the order they were inserted.
class OrderedJsonObject
{
public:
    void insert(const QString &name, const QJsonValue &value);
    void insert(const QString &name, const OrderedJsonObject &value);
    // The object at the given depth, without a line end after it.
    QByteArray text(int depth = 0) const;
    // The whole document, with its line end.
    QByteArray toJson() const { return text() + '\n'; }

private:
    struct Member
    {
        QString name;
        QJsonValue value;
        std::shared_ptr<const OrderedJsonObject> object; // in place of value
    };
    QList<Member> m_members;
};

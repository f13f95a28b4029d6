/*
 * Writes JSON by hand so that members keep their insertion order. jsonText formats one value
 * through QJsonDocument and indents it for a depth. OrderedJsonObject holds its members in a list,
 * with nested objects held by shared pointer in place of a value. It writes them recursively, four
 * spaces for each depth.
 */
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray jsonText(const QJsonValue &value, int depth)
{
    QByteArray text;
    if (value.isObject() || value.isArray()) {
        text = value.isObject() ? QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented)
                                : QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented);
        text.chop(1); // its line end
    } else {
        // A scalar is written as the one element of an array: "[value]".
        text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // Strips the brackets of the one-element array: the string a is written as ["a"], and "a"
        // is what is kept.
        text = text.mid(1, text.size() - 2);
    }
    // QJsonDocument starts nested lines as if at depth 0, so every line after the first gets 4 ×
    // depth more spaces; at depth 2 that is eight.
    if (depth > 0)
        text.replace('\n', '\n' + QByteArray(4 * depth, ' '));
    return text;
}

QByteArray jsonMemberName(const QString &name)
{
    return jsonText(name, 0) + ": ";
}

void OrderedJsonObject::insert(const QString &name, const QJsonValue &value)
{
    m_members.append({name, value, nullptr});
}

void OrderedJsonObject::insert(const QString &name, const OrderedJsonObject &value)
{
    m_members.append({name, {}, std::make_shared<const OrderedJsonObject>(value)});
}

QByteArray OrderedJsonObject::text(int depth) const
{
    // An empty object is still written over two lines, with its closing brace indented for the
    // depth.
    if (m_members.isEmpty())
        return "{\n" + QByteArray(4 * depth, ' ') + '}';
    QByteArray text = "{\n";
    const QByteArray indent(4 * (depth + 1), ' ');
    for (qsizetype i = 0; i < m_members.size(); ++i) {
        const Member &member = m_members[i];
        text += indent + jsonMemberName(member.name) +
                (member.object ? member.object->text(depth + 1) : jsonText(member.value, depth + 1));
        text += i + 1 < m_members.size() ? ",\n" : "\n";
    }
    return text + QByteArray(4 * depth, ' ') + '}';
}

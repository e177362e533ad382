#pragma once
// One worksheet at a time per user. The first start listens on a local socket in the user's
// private runtime folder; a later start finds it there, asks it to come to the front and ends.
#include <QObject>
#include <QString>

class QLocalServer;

namespace worksheet {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `key` names the instance: the same key is the same worksheet.
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first start; false when another was running (it has been asked to come to
    // the front).
    bool isPrimary() const { return primary_; }

    // The key of this user's worksheet.
    static QString userKey();

signals:
    // A later start asked this one to come to the front.
    void activationRequested();

private:
    bool primary_ = false;
    QLocalServer* server_ = nullptr;
};

} // namespace worksheet

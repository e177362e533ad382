/*
 * Turns error numbers into C++ exceptions: raise throws a RuntimeError, which looks up its text by
 * number through errorMessage. The detail is stored beside the number and does not appear in that
 * text.
 */
#include "errors.h"

namespace rt {

QString errorMessage(ErrorNumber number)
{
    switch (number) {
    case ErrorNumber::InvalidCall: return QStringLiteral("プロシージャの呼び出し、または引数が不正です。");
    case ErrorNumber::Overflow: return QStringLiteral("オーバーフローしました。");
    case ErrorNumber::SubscriptOutOfRange: return QStringLiteral("インデックスが有効範囲にありません。");
    case ErrorNumber::TypeMismatch: return QStringLiteral("型が一致しません。");
    case ErrorNumber::FileNotFound: return QStringLiteral("ファイルが見つかりません。");
    case ErrorNumber::PathNotFound: return QStringLiteral("パスが見つかりません。");
    case ErrorNumber::ObjectLacksMember: return QStringLiteral("オブジェクトは、このプロパティまたはメソッドをサポートしていません。");
    case ErrorNumber::InvalidPicture: return QStringLiteral("ピクチャが不正です。");
    }
    // Any number without a case above ends up here, so a message is never empty.
    return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。");
}

RuntimeError::RuntimeError(ErrorNumber number) : RuntimeError(number, QString()) {}

// The base class holds the message as UTF-8, so what() carries the same text as message().
RuntimeError::RuntimeError(ErrorNumber number, QString detail)
    : std::runtime_error(errorMessage(number).toStdString()), number_(number), detail_(std::move(detail))
{
}

QString RuntimeError::message() const { return errorMessage(number_); }

void raise(ErrorNumber number) { throw RuntimeError(number); }
void raise(ErrorNumber number, const QString& detail) { throw RuntimeError(number, detail); }

} // namespace rt

/*
 * Turns an error number into its Japanese message and throws it as a RuntimeError. Both forms of
 * raise build the exception here, with or without a detail, and the constructor looks the message
 * up for what(). The number is what the exception keeps; message() looks the text up again from
 * it.
 */
#include "runtime/language/errors.h"

#include "runtime/language/literals.h"

namespace rt {

QString errorMessage(ErrorNumber number)
{
    // Without a default label, a compiler that checks switches over enums can point out a new
    // ErrorNumber that has no message yet.
    switch (number) {
    case ErrorNumber::InvalidCall: return u"プロシージャの呼び出し、または引数が不正です。"_s;
    case ErrorNumber::Overflow: return u"オーバーフローしました。"_s;
    case ErrorNumber::SubscriptOutOfRange: return u"インデックスが有効範囲にありません。"_s;
    case ErrorNumber::InternalError: return u"内部エラーです。"_s;
    case ErrorNumber::TypeMismatch: return u"型が一致しません。"_s;
    case ErrorNumber::BadFileNumber: return u"ファイル名または番号が不正です。"_s;
    case ErrorNumber::FileNotFound: return u"ファイルが見つかりません。"_s;
    case ErrorNumber::FileAlreadyOpen: return u"ファイルは既に開かれています。"_s;
    case ErrorNumber::DiskFull: return u"ディスクの空き容量が不足しています。"_s;
    case ErrorNumber::PermissionDenied: return u"アクセスが拒否されました。"_s;
    case ErrorNumber::PathNotFound: return u"パスが見つかりません。"_s;
    case ErrorNumber::NoLinkPartner: return u"DDE の開始に応答するアプリケーションがありません。"_s;
    case ErrorNumber::LinkRefused: return u"相手のアプリケーションは、DDE のメソッドまたは操作を実行できません。"_s;
    case ErrorNumber::LinkTimeout: return u"DDE の応答を待つ間にタイムアウトになりました。"_s;
    case ErrorNumber::NoLink: return u"DDE のリンクが開かれていないのに、DDE のメソッドが呼び出されました。"_s;
    case ErrorNumber::InvalidFileFormat: return u"ファイルの形式が正しくありません。"_s;
    case ErrorNumber::InvalidPropertyValue: return u"プロパティの値が不正です。"_s;
    case ErrorNumber::ObjectLacksMember:
        return u"オブジェクトは、このプロパティまたはメソッドをサポートしていません。"_s;
    case ErrorNumber::InvalidPicture: return u"ピクチャが不正です。"_s;
    case ErrorNumber::PrinterError: return u"プリンタ エラーです。"_s;
    case ErrorNumber::NoObject: return u"オブジェクトがありません。"_s;
    case ErrorNumber::NothingToPaste: return u"貼り付けできるデータがクリップボードにありません。"_s;
    case ErrorNumber::UnknownClass: return u"クラスが不正か、または登録されていません。"_s;
    case ErrorNumber::CannotActivateObject: return u"オブジェクトをアクティブにできません。"_s;
    }
    // Reached by a value that no case names, such as ErrorNumber(1000) cast from an int, so that
    // every number has some text.
    return u"アプリケーション定義またはオブジェクト定義のエラーです。"_s;
}

RuntimeError::RuntimeError(ErrorNumber number) : RuntimeError(number, QString()) {}

// what() gets the message as UTF-8 and without the detail; whoever shows the error has to fetch
// detail() as well.
RuntimeError::RuntimeError(ErrorNumber number, QString detail)
    : std::runtime_error(errorMessage(number).toStdString()), number_(number), detail_(std::move(detail))
{
}

QString RuntimeError::message() const { return errorMessage(number_); }

// Being noreturn, it lets callers go on after a failed check without a return or an else.
void raise(ErrorNumber number) { throw RuntimeError(number); }
void raise(ErrorNumber number, const QString& detail) { throw RuntimeError(number, detail); }

} // namespace rt

#include "tools/sql/SqlBasePlatformWrapper.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlStatement.h"

void SqlBasePlatformWrapper::DeleteTable(const std::string& tableName) {
    SqlStatement s = SqlStatement::DeleteContents(tableName);
    if (!s.ok) {
        engine::Log::Error("SqlBasePlatformWrapper: statement refused, nothing run: " + s.error);
        return;
    }
    // As a statement: a device cursor only runs its statement when it is read,
    // so a delete sent as a query would leave the rows.
    ExecSQL(s.text, s.params);
}

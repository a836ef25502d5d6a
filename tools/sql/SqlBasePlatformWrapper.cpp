/*
 * Empties a table by passing a checked DELETE statement to the virtual Query, so a derived
 * platform's own Query is what runs it.
 */
#include "tools/sql/SqlBasePlatformWrapper.h"

#include "engine/core/Log.h"
#include "tools/sql/SqlStatement.h"

void SqlBasePlatformWrapper::DeleteTable(const std::string& tableName) {
    SqlStatement s = SqlStatement::DeleteContents(tableName);
    if (!s.ok) {
        engine::Log::Error("SqlBasePlatformWrapper: statement refused, nothing run: " + s.error);
        return;
    }
    Query(s.text, s.params);
}

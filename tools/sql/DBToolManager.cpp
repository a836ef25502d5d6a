/*
 * Checks each statement and passes it on to the scene's database manager. The table operations
 * only choose which SqlStatement to build; Run does the checking, logging and sending. The manager
 * must be set in dbManager before a call, since a statement sent without one is logged and
 * dropped, not kept for later.
 */
#include "tools/sql/DBToolManager.h"

#include "engine/core/Log.h"

using engine::Log;

// Success, refusal and a missing manager all answer null, so the log is the one place where a
// caller can tell them apart. The refusal test comes first, which keeps the text of a refused
// statement out of the debug log and away from the manager.
std::shared_ptr<SqlInfo> DBToolManager::Run(const SqlStatement& statement) {
    if (!statement.ok) {
        Log::Error("DBToolManager: statement refused, nothing run: " + statement.error);
        return nullptr;
    }
    Log::Debug("ExecuteQuery::" + statement.text);
    if (dbManager) dbManager->Execute(statement.text, statement.params);
    else Log::Error("DBToolManager: no database manager is set");
    return nullptr;
}

// isStep has no effect here: true or false, the text is sent once, with no values added.
std::shared_ptr<SqlInfo> DBToolManager::ExecuteQuery(const std::string& sqlQuery, bool isStep) {
    SqlStatement s;
    s.ok = true;
    s.text = sqlQuery;
    return Run(s);
}

std::shared_ptr<SqlInfo> DBToolManager::ReadFullTable(const std::string& tableName) {
    return Run(SqlStatement::ReadFullTable(tableName));
}

std::shared_ptr<SqlInfo> DBToolManager::InsertInto(const std::string& tableName, const Texts& values) {
    return Run(SqlStatement::InsertInto(tableName, values));
}

std::shared_ptr<SqlInfo> DBToolManager::UpdateInto(const std::string& tableName, const Texts& cols,
                                                   const Texts& colsValues, const std::string& selectKey,
                                                   const std::string& selectValue) {
    return Run(SqlStatement::UpdateInto(tableName, cols, colsValues, selectKey, selectValue));
}

std::shared_ptr<SqlInfo> DBToolManager::Delete(const std::string& tableName, const Texts& cols,
                                               const Texts& colsvalues) {
    return Run(SqlStatement::Delete(tableName, cols, colsvalues));
}

std::shared_ptr<SqlInfo> DBToolManager::DeleteContents(const std::string& tableName) {
    return Run(SqlStatement::DeleteContents(tableName));
}

std::shared_ptr<SqlInfo> DBToolManager::CreateTable(const std::string& name, const Texts& col,
                                                    const Texts& colType) {
    return Run(SqlStatement::CreateTable(name, col, colType));
}

// The select does reach the manager, but its rows do not come back.
std::shared_ptr<SqlInfo> DBToolManager::SelectWhere(const std::string& tableName, const Texts& items,
                                                    const Texts& col, const Texts& operation, const Texts& values) {
    return Run(SqlStatement::SelectWhere(tableName, items, col, operation, values));
}

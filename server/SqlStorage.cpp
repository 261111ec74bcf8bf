/*
 * Stores players, their level results, friends, sign-in tokens and the request key in SQL that
 * serves both SQLite and Postgres. The constructor brings the schema up to date before any other
 * method can run. Each method borrows a connection from the pool, and those that run several
 * dependent statements wrap them in InTransaction. SignIn and Update write the rows that the board
 * pages and FriendsProgress read; Update also keeps totals in the player row, so that the total
 * boards need not sum levels. The small helpers at the top build SQL text and must agree with the
 * callers on parameter numbers.
 */
#include "server/SqlStorage.h"

#include <vector>

namespace taptail::server {
namespace {

// Schema steps by version; step N brings the schema from N-1 to N. The id
// column is the one thing the dialects spell differently.
std::vector<std::string> SchemaSteps(SqlDialect dialect) {
    // Both spellings let the database assign the id when an INSERT leaves it out, as SignIn does.
    const std::string id =
        dialect == SqlDialect::Sqlite ? "INTEGER PRIMARY KEY" : "BIGSERIAL PRIMARY KEY";
    // Append new steps at the end and leave the existing ones alone: a database already past a
    // step does not run it again, so an edit would reach new databases only. The number of entries
    // is the schema version, now 2.
    return {
        "CREATE TABLE players ("
        " id " +
            id +
            ","
            " social_id TEXT NOT NULL UNIQUE,"
            " name TEXT NOT NULL,"
            " avatar TEXT NOT NULL,"
            " energies BIGINT NOT NULL DEFAULT 10,"
            " scoins BIGINT NOT NULL DEFAULT 0,"
            " scoins_earn BIGINT NOT NULL DEFAULT 0,"
            " scoins_used BIGINT NOT NULL DEFAULT 0,"
            " food BIGINT NOT NULL DEFAULT 0,"
            " reverse_food BIGINT NOT NULL DEFAULT 0,"
            " shield BIGINT NOT NULL DEFAULT 0,"
            " died BIGINT NOT NULL DEFAULT 0,"
            " highest_level BIGINT NOT NULL DEFAULT 0,"
            " total_score BIGINT NOT NULL DEFAULT 0,"
            " total_score_at BIGINT NOT NULL DEFAULT 0,"
            " total_star BIGINT NOT NULL DEFAULT 0,"
            " total_star_at BIGINT NOT NULL DEFAULT 0);"
            // Board order: value, then who reached it first, then who came first.
            "CREATE INDEX players_by_score ON players (total_score DESC, total_score_at, id);"
            "CREATE INDEX players_by_star ON players (total_star DESC, total_star_at, id);"
            "CREATE TABLE levels ("
            " player_id BIGINT NOT NULL REFERENCES players (id),"
            " level BIGINT NOT NULL,"
            " score BIGINT NOT NULL,"
            " star BIGINT NOT NULL,"
            " reached_at BIGINT NOT NULL,"
            " position BIGINT NOT NULL,"
            " PRIMARY KEY (player_id, level));"
            "CREATE INDEX levels_by_score ON levels (level, score DESC, reached_at, player_id);"
            "CREATE TABLE friends ("
            " player_id BIGINT NOT NULL REFERENCES players (id),"
            " friend_social_id TEXT NOT NULL,"
            " PRIMARY KEY (player_id, friend_social_id));"
            "CREATE TABLE tokens ("
            " hash TEXT PRIMARY KEY,"
            " player_id BIGINT NOT NULL REFERENCES players (id),"
            " expires_at BIGINT NOT NULL);"
            "CREATE INDEX tokens_by_expiry ON tokens (expires_at);",
        // Friendship counts both ways: also those who named the player.
        "CREATE INDEX friends_by_friend ON friends (friend_social_id, player_id);",
    };
}

// Serialises schema changes between servers starting at the same moment.
std::string MigrationLock(SqlDialect dialect) {
    // SQLite takes its write lock at once instead of at the first write. Postgres waits for an
    // advisory lock that belongs to the transaction, so both COMMIT and ROLLBACK release it. Every
    // server must use the same lock number, or they would not wait for each other.
    return dialect == SqlDialect::Sqlite ? "BEGIN IMMEDIATE"
                                         : "BEGIN; SELECT pg_advisory_xact_lock(7316001)";
}

// Commits when the body returns, rolls back when it throws.
template <class Body>
auto InTransaction(SqlConnection& connection, Body&& body, const std::string& begin = "BEGIN") {
    // Outside the try block, because a transaction that did not begin needs no rollback.
    connection.Execute(begin);
    try {
        // A void body has no result to hold over the commit, so it needs a branch of its own.
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            connection.Execute("COMMIT");
        } else {
            auto result = body();
            // Commits before returning, so a caller gets a result only once it is stored. A
            // failing COMMIT lands in the catch below like an error in the body.
            connection.Execute("COMMIT");
            return result;
        }
    } catch (...) {
        try {
            connection.Execute("ROLLBACK");
        } catch (...) {
            // The connection is gone; the first error is the one to report.
        }
        throw;
    }
}

// The player's friends, as a condition on "p": those the player named and
// those who named the player (a friend's list may be the fresher one).
std::string FriendsCondition(const std::string& player) {
    // `player` is the text of a placeholder such as "$1", not an id. It appears twice in the
    // condition, but the one bound value serves both places.
    return "(p.social_id IN (SELECT friend_social_id FROM friends WHERE player_id = " + player +
           ") OR p.id IN (SELECT f.player_id FROM friends f JOIN players me ON "
           "f.friend_social_id = me.social_id WHERE me.id = " +
           player + "))";
}

// The players a board ranks, as a condition on "p", with its parameter
// numbered `index` when there is one.
std::string ScopeCondition(const BoardScope& scope, int index) {
    // "TRUE" keeps the condition usable after WHERE and before a further AND, so the callers need
    // no special case for the global board. A friends board includes the player as well as the
    // friends.
    if (!scope.friendsOf) return "TRUE";
    const std::string n = "$" + std::to_string(index);
    return "(p.id = " + n + " OR " + FriendsCondition(n) + ")";
}

// Must be called when `params` holds exactly one value fewer than the index given to
// ScopeCondition: TotalPage adds it first for $1, LevelPage after the level for $2. The global
// board adds nothing, so later parameters move down by one.
void AddScope(const BoardScope& scope, std::vector<SqlParam>& params) {
    if (scope.friendsOf) params.emplace_back(*scope.friendsOf);
}

// Placeholders count from 1, so the size of a parameter list just after an append is the number of
// the value appended.
std::string Placeholder(std::size_t index) {
    return "$" + std::to_string(index);
}

}  // namespace

// Throws when the schema cannot be brought up to date, so no storage object exists over a database
// it does not understand.
SqlStorage::SqlStorage(std::unique_ptr<ConnectionPool> pool) : pool_(std::move(pool)) {
    Migrate();
}

void SqlStorage::Migrate() {
    auto db = pool_->Acquire();
    const std::size_t current = SchemaSteps(pool_->dialect()).size();
    // An up-to-date database is opened without writing, so that a read
    // replica can serve too.
    try {
        const auto rows = db->Query("SELECT value FROM meta WHERE key = 'schema_version'");
        // Any other version, an older or a newer one, goes on to the locked part, which upgrades
        // or refuses it.
        if (!rows.empty() && rows.front().Int(0) == static_cast<std::int64_t>(current)) return;
    } catch (const StorageError&) {
        // No meta table yet: a new database.
    }
    InTransaction(
        *db,
        [&] {
            db->Execute(
                "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
            // Read again under the lock: another server may have finished the upgrade since the
            // first look, and its steps must not run twice.
            const auto rows = db->Query("SELECT value FROM meta WHERE key = 'schema_version'");
            const std::int64_t version = rows.empty() ? 0 : rows.front().Int(0);
            const std::vector<std::string> steps = SchemaSteps(pool_->dialect());
            if (version > static_cast<std::int64_t>(steps.size()))
                throw StorageError("the database has schema version " + std::to_string(version) +
                                   ", newer than this server's " + std::to_string(steps.size()));
            // Step N sits at index N-1, so the stored version is also the index of the first step
            // still to run. A new database starts at 0 and runs both; one at version 1 runs only
            // steps[1], the friends index.
            for (auto step = static_cast<std::size_t>(version); step < steps.size(); ++step)
                db->Execute(steps[step]);
            // Written in the same transaction as the steps, so a failure undoes both and the
            // version cannot run ahead of the schema.
            db->Query(
                "INSERT INTO meta (key, value) VALUES ('schema_version', $1) "
                "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                {std::to_string(steps.size())});
        },
        MigrationLock(pool_->dialect()));
}

std::optional<std::string> SqlStorage::RequestKey() {
    auto db = pool_->Acquire();
    const auto rows = db->Query("SELECT value FROM meta WHERE key = 'request_key'");
    if (rows.empty()) return std::nullopt;
    return rows.front().Text(0);
}

// Returns the key in force, which need not be the one passed in. When two servers start together,
// the first insert wins and the second leaves it alone, so both read back the same key.
std::string SqlStorage::SetRequestKeyIfAbsent(const std::string& key) {
    auto db = pool_->Acquire();
    db->Query(
        "INSERT INTO meta (key, value) VALUES ('request_key', $1) ON CONFLICT (key) DO NOTHING",
        {key});
    return db->Query("SELECT value FROM meta WHERE key = 'request_key'").front().Text(0);
}

// Overwrites unconditionally, unlike SetRequestKeyIfAbsent; a key read earlier by another caller
// is then no longer the stored one.
void SqlStorage::ReplaceRequestKey(const std::string& key) {
    auto db = pool_->Acquire();
    db->Query(
        "INSERT INTO meta (key, value) VALUES ('request_key', $1) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
        {key});
}

std::int64_t SqlStorage::SignIn(const SocialIdentity& identity) {
    auto db = pool_->Acquire();
    return InTransaction(*db, [&] {
        // One statement serves new and returning players. A new one gets the column defaults, such
        // as 10 energies; a returning one keeps all progress and only has name and avatar
        // refreshed. The update branch is also what makes RETURNING yield the id of an existing
        // row.
        const std::int64_t player =
            db->Query(
                  "INSERT INTO players (social_id, name, avatar) VALUES ($1, $2, $3) "
                  "ON CONFLICT (social_id) DO UPDATE SET name = excluded.name, "
                  "avatar = excluded.avatar RETURNING id",
                  {identity.id, identity.name, identity.avatar})
                .front()
                .Int(0);
        // The list is replaced as a whole, so friends missing from this identity are dropped, and
        // an empty list clears it. Rows in which others name this player stay.
        db->Query("DELETE FROM friends WHERE player_id = $1", {player});
        // Friends are stored by social id without a reference to players, so one who has not
        // signed in yet can be listed and starts to match once they do. A repeated id is skipped.
        for (const std::string& friendId : identity.friends)
            db->Query(
                "INSERT INTO friends (player_id, friend_social_id) VALUES ($1, $2) "
                "ON CONFLICT DO NOTHING",
                {player, friendId});
        return player;
    });
}

// Throws for an unknown id instead of returning an empty record.
PlayerRecord SqlStorage::Player(std::int64_t player) {
    auto db = pool_->Acquire();
    return InTransaction(*db, [&] {
        const auto rows = db->Query(
            "SELECT name, avatar, energies, scoins, scoins_earn, scoins_used, food, reverse_food, "
            "shield, died, highest_level FROM players WHERE id = $1",
            {player});
        if (rows.empty()) throw StorageError("no player " + std::to_string(player));
        const SqlRow& row = rows.front();
        // The numbers passed to this helper are positions in the SELECT list above, so the two
        // must change together.
        auto int32 = [&](std::size_t column) { return static_cast<std::int32_t>(row.Int(column)); };
        PlayerRecord record;
        record.name = row.Text(0);
        record.avatar = row.Text(1);
        record.stats = {int32(2), int32(3), int32(4), int32(5)};
        record.counters = {int32(6), int32(7), int32(8), int32(9)};
        record.highestLevel = int32(10);
        // Position is given when a level is first stored and kept afterwards, so the levels come
        // back in the order they first arrived, not by number.
        for (const SqlRow& level : db->Query(
                 "SELECT level, score, star FROM levels WHERE player_id = $1 ORDER BY position",
                 {player}))
            record.levels.push_back({static_cast<std::int32_t>(level.Int(0)),
                                     static_cast<std::int32_t>(level.Int(1)),
                                     static_cast<std::int32_t>(level.Int(2))});
        return record;
    });
}

// Each part of the update is optional, and an absent one leaves its columns alone. The parts merge
// differently: stats overwrite, counters keep the larger value, and levels keep the better result.
// All of it commits together or not at all.
void SqlStorage::Update(std::int64_t player, const PlayerUpdate& update, std::int64_t now) {
    auto db = pool_->Acquire();
    InTransaction(*db, [&] {
        if (const auto& stats = update.stats)
            db->Query(
                "UPDATE players SET energies = $2, scoins = $3, scoins_earn = $4, scoins_used = $5 "
                "WHERE id = $1",
                {player, stats->energies, stats->scoins, stats->scoinsEarn, stats->scoinsUsed});
        // With 12 food stored, an upload of 9 leaves 12 and an upload of 15 makes it 15. Each
        // counter is compared on its own.
        if (const auto& counters = update.counters)
            // Lifetime counters only grow: an older device's upload keeps them.
            db->Query(
                "UPDATE players SET "
                "food = CASE WHEN food > $2 THEN food ELSE $2 END, "
                "reverse_food = CASE WHEN reverse_food > $3 THEN reverse_food ELSE $3 END, "
                "shield = CASE WHEN shield > $4 THEN shield ELSE $4 END, "
                "died = CASE WHEN died > $5 THEN died ELSE $5 END WHERE id = $1",
                {player, counters->food, counters->reverseFood, counters->shield, counters->died});
        // Leaves only the body, so the stats and counters written above are still committed.
        if (!update.levels) return;
        // If 900 points with 2 stars are kept, 800 points with 3 stars change nothing, while 950
        // with 1 star replace both values. An equal score also changes nothing, which preserves
        // the earlier reached_at and with it the place among ties. A new level gets the player's
        // highest position plus one, starting at 1.
        for (const LevelRecord& level : *update.levels)
            // A strictly higher score replaces the kept result, stars and all.
            db->Query(
                "INSERT INTO levels (player_id, level, score, star, reached_at, position) "
                "VALUES ($1, $2, $3, $4, $5, "
                "(SELECT COALESCE(MAX(position), 0) + 1 FROM levels WHERE player_id = $1)) "
                "ON CONFLICT (player_id, level) DO UPDATE SET score = excluded.score, "
                "star = excluded.star, reached_at = excluded.reached_at "
                "WHERE excluded.score > levels.score",
                {player, level.level, level.score, level.star, now});
        // Summed from the stored rows rather than the upload, since some uploaded results may have
        // lost to better ones. Levels of 300 and 200 points give 500; raising the second to 250
        // gives 550 and a new stamp. COALESCE turns the NULL of a player without levels into 0,
        // which Int can read.
        const SqlRow totals = db->Query(
                                    "SELECT COALESCE(SUM(score), 0), COALESCE(SUM(star), 0), "
                                    "COALESCE(MAX(level), 0) FROM levels WHERE player_id = $1",
                                    {player})
                                  .front();
        // The "reached at" stamps move only when a total changes.
        db->Query(
            "UPDATE players SET "
            "total_score_at = CASE WHEN total_score = $2 THEN total_score_at ELSE $5 END, "
            "total_star_at = CASE WHEN total_star = $3 THEN total_star_at ELSE $5 END, "
            "total_score = $2, total_star = $3, highest_level = $4 WHERE id = $1",
            {player, totals.Int(0), totals.Int(1), totals.Int(2), now});
    });
}

// Takes the token's hash, not the token. The hash is the primary key, so storing the same one
// twice throws.
void SqlStorage::StoreToken(const std::string& hash, std::int64_t player, std::int64_t expiresAt) {
    auto db = pool_->Acquire();
    db->Query("INSERT INTO tokens (hash, player_id, expires_at) VALUES ($1, $2, $3)",
              {hash, player, expiresAt});
}

// An unknown token and an expired one give the same empty answer. A token expiring exactly at
// `now` no longer counts, which matches the rows DeleteExpiredTokens removes.
std::optional<std::int64_t> SqlStorage::PlayerOfToken(const std::string& hash, std::int64_t now) {
    auto db = pool_->Acquire();
    const auto rows =
        db->Query("SELECT player_id FROM tokens WHERE hash = $1 AND expires_at > $2", {hash, now});
    if (rows.empty()) return std::nullopt;
    return rows.front().Int(0);
}

// Deleting a hash that is not stored does nothing and raises no error.
void SqlStorage::DeleteToken(const std::string& hash) {
    auto db = pool_->Acquire();
    db->Query("DELETE FROM tokens WHERE hash = $1", {hash});
}

void SqlStorage::DeleteExpiredTokens(std::int64_t now) {
    auto db = pool_->Acquire();
    db->Query("DELETE FROM tokens WHERE expires_at <= $1", {now});
}

BoardPage SqlStorage::TotalPage(TotalBoard board, BoardScope scope, std::int32_t page,
                                std::int32_t pageSize) {
    // Column names cannot be bound as parameters, so they are joined into the text, chosen from
    // these two literals. The matching stamp column has the same name plus "_at".
    const std::string value = board == TotalBoard::Score ? "p.total_score" : "p.total_star";
    const std::string reached = value + "_at";
    std::vector<SqlParam> params;
    AddScope(scope, params);
    const std::string where = " WHERE " + ScopeCondition(scope, 1);
    auto db = pool_->Acquire();
    return InTransaction(*db, [&] {
        // Copied because the page query and the count below share the scope parameter but differ
        // in what follows it.
        std::vector<SqlParam> rowParams = params;
        // Limit and offset are $1 and $2 on the global board, $2 and $3 on a friends board. Pages
        // count from 1: page 3 of 20 rows skips 40. The product is computed in 64 bits, so a high
        // page number does not overflow it.
        rowParams.emplace_back(std::int64_t{pageSize});
        rowParams.emplace_back(std::int64_t{page - 1} * pageSize);
        BoardPage result;
        // The id at the end settles ties that value and stamp leave open, so rows have one fixed
        // order and tied players do not swap between pages. It is used twice because a join need
        // not keep the order of its subquery.
        const std::string order = " ORDER BY " + value + " DESC, " + reached + ", p.id";
        // The skipped rows are walked in the index alone; only the page's
        // rows are read from the table.
        for (const SqlRow& row :
             db->Query("SELECT p.name, p.avatar, " + value +
                           " FROM players p JOIN (SELECT p.id FROM players p" + where + order +
                           " LIMIT " + Placeholder(rowParams.size() - 1) + " OFFSET " +
                           Placeholder(rowParams.size()) + ") page ON page.id = p.id" + order,
                       rowParams))
            result.rows.push_back({row.Text(0), row.Text(1), row.Int(2)});
        // Past the end there is no first row to compare with, so aboveFirst keeps its initial
        // value.
        if (result.rows.empty()) return result;
        std::vector<SqlParam> aboveParams = params;
        aboveParams.emplace_back(result.rows.front().value);
        // Counts strictly higher values, so ties across a page border are seen. With 90, 80, 80,
        // 70 and two rows a page, page 2 starts with 80 and gets 1, not the offset of 2.
        result.aboveFirst = db->Query("SELECT COUNT(*) FROM players p" + where + " AND " + value +
                                          " > " + Placeholder(aboveParams.size()),
                                      aboveParams)
                                .front()
                                .Int(0);
        return result;
    });
}

BoardPage SqlStorage::LevelPage(std::int32_t level, BoardScope scope, std::int32_t page,
                                std::int32_t pageSize) {
    // The level is always $1, so a friends board has its player at $2 and the limit and offset at
    // $3 and $4; the global board has them at $2 and $3.
    std::vector<SqlParam> params{std::int64_t{level}};
    AddScope(scope, params);
    // The global board needs no player to pick or count its rows.
    const std::string from =
        scope.friendsOf
            ? " FROM levels l JOIN players p ON p.id = l.player_id WHERE l.level = $1 AND " +
                  ScopeCondition(scope, 2)
            : " FROM levels l WHERE l.level = $1";
    // Follows the levels_by_score index column by column. Within one level a player has a single
    // row, so player_id makes the order complete.
    const std::string order = " ORDER BY l.score DESC, l.reached_at, l.player_id";
    auto db = pool_->Acquire();
    return InTransaction(*db, [&] {
        std::vector<SqlParam> rowParams = params;
        rowParams.emplace_back(std::int64_t{pageSize});
        rowParams.emplace_back(std::int64_t{page - 1} * pageSize);
        BoardPage result;
        // The subquery picks the page's player ids, and the outer query adds names and scores. The
        // outer query must repeat the level condition: the page carries only player ids, which
        // would otherwise match those players' rows for every level.
        for (const SqlRow& row :
             db->Query("SELECT p.name, p.avatar, l.score FROM levels l JOIN players p ON p.id = "
                       "l.player_id"
                       " JOIN (SELECT l.player_id" +
                           from + order + " LIMIT " + Placeholder(rowParams.size() - 1) +
                           " OFFSET " + Placeholder(rowParams.size()) +
                           ") page ON page.player_id = l.player_id WHERE l.level = $1" + order,
                       rowParams))
            result.rows.push_back({row.Text(0), row.Text(1), row.Int(2)});
        if (result.rows.empty()) return result;
        std::vector<SqlParam> aboveParams = params;
        aboveParams.emplace_back(result.rows.front().value);
        // Reuses `from`, so the count covers the same level and scope as the page, and its own
        // value comes right after their parameters.
        result.aboveFirst = db->Query("SELECT COUNT(*)" + from + " AND l.score > " +
                                          Placeholder(aboveParams.size()),
                                      aboveParams)
                                .front()
                                .Int(0);
        return result;
    });
}

// The player is left out even when their own friend list names them, and so are friends without
// any level result. Friends come by rising highest level, and on the same level the higher total
// score comes first.
std::vector<FriendProgress> SqlStorage::FriendsProgress(std::int64_t player) {
    auto db = pool_->Acquire();
    std::vector<FriendProgress> friends;
    for (const SqlRow& row : db->Query(
             "SELECT p.highest_level, p.name, p.avatar, p.total_score, p.total_star FROM players p "
             "WHERE " +
                 FriendsCondition("$1") +
                 " AND p.id <> $1 AND p.highest_level > 0 "
                 "ORDER BY p.highest_level, p.total_score DESC, p.id",
             {player}))
        friends.push_back({static_cast<std::int32_t>(row.Int(0)), row.Text(1), row.Text(2),
                           row.Int(3), row.Int(4)});
    return friends;
}

}  // namespace taptail::server

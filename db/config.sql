-- config.fdb: users, program-wide and per-user settings, counters, stored runs.

CREATE TABLE mvusers (
  id_user INTEGER NOT NULL PRIMARY KEY,
  name    VARCHAR(24) NOT NULL,
  class   INTEGER NOT NULL,
  status  INTEGER DEFAULT 0 NOT NULL,
  updated DATE
);

CREATE TABLE settings (
  id_name VARCHAR(64) NOT NULL PRIMARY KEY,
  id_type INTEGER NOT NULL,
  c_value VARCHAR(1024)
);

CREATE TABLE local_settings (
  id_name VARCHAR(64) NOT NULL,
  id_user INTEGER NOT NULL,
  id_type INTEGER NOT NULL,
  c_value VARCHAR(1024),
  CONSTRAINT pk_local_settings PRIMARY KEY (id_name, id_user)
);

CREATE TABLE other (
  var1 VARCHAR(64) NOT NULL PRIMARY KEY,
  var2 VARCHAR(255)
);

CREATE TABLE results (
  id_res     INTEGER NOT NULL PRIMARY KEY,
  e_date     TIMESTAMP NOT NULL,
  duration   VARCHAR(16),
  id_user_fk INTEGER NOT NULL,
  egroup     VARCHAR(100),
  exam       VARCHAR(100),
  task_count INTEGER,
  repeated   INTEGER,
  good       INTEGER,
  bad        INTEGER,
  late       INTEGER,
  success    INTEGER,
  mark       VARCHAR(4),
  correct    INTEGER,
  summary    BLOB SUB_TYPE 0
);
CREATE INDEX ix_results_exam ON results (exam);
CREATE INDEX ix_results_user ON results (id_user_fk);
CREATE INDEX ix_results_date ON results (e_date);
-- Every order of the results grid in both directions (an index walks one way
-- only), id_res making the order total; the two walks of the records.
CREATE INDEX ix_results_e_date_a ON results (e_date, id_res);
CREATE DESCENDING INDEX ix_results_e_date_d ON results (e_date, id_res);
CREATE INDEX ix_results_duration_a ON results (duration, id_res);
CREATE DESCENDING INDEX ix_results_duration_d ON results (duration, id_res);
CREATE INDEX ix_results_id_user_fk_a ON results (id_user_fk, id_res);
CREATE DESCENDING INDEX ix_results_id_res_d ON results (id_res);
CREATE INDEX ix_results_egroup_a ON results (egroup, id_res);
CREATE DESCENDING INDEX ix_results_egroup_d ON results (egroup, id_res);
CREATE INDEX ix_results_exam_a ON results (exam, id_res);
CREATE DESCENDING INDEX ix_results_exam_d ON results (exam, id_res);
CREATE INDEX ix_results_task_count_a ON results (task_count, id_res);
CREATE DESCENDING INDEX ix_results_task_count_d ON results (task_count, id_res);
CREATE INDEX ix_results_repeated_a ON results (repeated, id_res);
CREATE DESCENDING INDEX ix_results_repeated_d ON results (repeated, id_res);
CREATE INDEX ix_results_success_a ON results (success, id_res);
CREATE DESCENDING INDEX ix_results_success_d ON results (success, id_res);
CREATE INDEX ix_results_mark_a ON results (mark, id_res);
CREATE DESCENDING INDEX ix_results_mark_d ON results (mark, id_res);
CREATE DESCENDING INDEX ix_results_best ON results (exam, success, task_count, e_date);
CREATE DESCENDING INDEX ix_results_most ON results (exam, task_count);

-- Counts of the stored runs by day, user and completion, kept by a trigger, so
-- the results page counts runs without reading them. The trigger only ever
-- inserts (+1 for a stored run, -1 for a deleted one), so two programs storing
-- runs at once never wait for each other; rows of one key are merged now and then.
-- past_midnight is 1 when e_date lies after its day's midnight.
CREATE TABLE results_tally (
  e_day         DATE NOT NULL,
  past_midnight SMALLINT NOT NULL,
  id_user       INTEGER NOT NULL,
  correct       INTEGER NOT NULL,
  runs          INTEGER NOT NULL
);
CREATE INDEX ix_results_tally_day ON results_tally (e_day);

SET TERM ^ ;
CREATE TRIGGER results_tally_count FOR results AFTER INSERT OR UPDATE OR DELETE AS
BEGIN
  IF (NOT INSERTING) THEN
    INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs)
    VALUES (CAST(OLD.e_date AS DATE), IIF(OLD.e_date > CAST(OLD.e_date AS DATE), 1, 0), OLD.id_user_fk,
            COALESCE(OLD.correct, 0), -1);
  IF (NOT DELETING) THEN
    INSERT INTO results_tally (e_day, past_midnight, id_user, correct, runs)
    VALUES (CAST(NEW.e_date AS DATE), IIF(NEW.e_date > CAST(NEW.e_date AS DATE), 1, 0), NEW.id_user_fk,
            COALESCE(NEW.correct, 0), 1);
END^
SET TERM ; ^

-- The predefined user: listed first, can be neither deleted nor changed.
INSERT INTO mvusers (id_user, name, class, status) VALUES (1, 'Kamarát', 4, 1);
INSERT INTO other (var1, var2) VALUES ('Version', '1');

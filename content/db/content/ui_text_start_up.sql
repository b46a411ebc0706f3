-- What start-up says when something is wrong with the save.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('SaveReplaced', '저장 파일을 읽지 못해 새로 시작해요.' || char(10) || '예전 파일은 따로 보관해 두었어요.'),
  ('SaveFailed', '저장 파일을 준비하지 못했어요.' || char(10) || '저장 공간을 확인하고 다시 켜 주세요.');

-- What start-up says when something is wrong with the save.
INSERT INTO UIText_Kr (ID, Text) VALUES
  ('SaveReplaced', '저장 파일을 읽을 수 없어 처음부터 시작해요. 예전 파일은 지우지 않고 따로 보관해 두었어요.'),
  ('SaveFailed', '저장 파일을 준비하지 못했어요. 저장 공간을 확인한 뒤 게임을 다시 켜 주세요.');
